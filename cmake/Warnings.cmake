# Warnings fail the build where VELTRISA_WERROR is on, as it is for every
# build of the tests: a warning is then mended when it appears, not later.
# The program's own builds (make run, the package) leave it off, so that a
# newer compiler's new warning never stops a user's build.
option(VELTRISA_WERROR "Treat compiler warnings as errors" OFF)

function(veltrisa_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VELTRISA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
