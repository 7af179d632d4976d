# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# build, the program and its tests alike, for `make sanitize`. Any finding
# stops the process (no recovery), so a test that provokes one fails; frame
# pointers keep the reports' stacks whole. Leak checking is on by default
# with AddressSanitizer; the Makefile hands it the suppressions file.
option(VELTRISA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VELTRISA_SANITIZE)
    set(veltrisa_sanitizer_flags
        -fsanitize=address,undefined
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${veltrisa_sanitizer_flags})
    add_link_options(${veltrisa_sanitizer_flags})
endif()
