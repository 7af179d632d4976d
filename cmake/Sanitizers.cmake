# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# build, the program and its tests alike, for `make sanitize`. Any finding
# stops the process (no recovery), so a test that provokes one fails; frame
# pointers keep the reports' stacks whole. Leak checking is on by default
# with AddressSanitizer; the Makefile hands it the suppressions file.
#
# GCC leaves two floating-point checks out of "undefined", and both matter
# here: a position far off the window converted to a pixel number that does
# not fit (float-cast-overflow), and a division by zero, which in this
# program only a fault can cause (a merge or a centre of gravity over a total
# mass of 0) and whose infinity or NaN would then spread through the table.
option(VELTRISA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VELTRISA_SANITIZE)
    set(veltrisa_sanitizer_flags
        -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${veltrisa_sanitizer_flags})
    add_link_options(${veltrisa_sanitizer_flags})
endif()
