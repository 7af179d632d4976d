# Installs the build into an empty folder with the package's prefix and
# compares what lands there with the list kept in the tree, both ways: a
# file missing from the install and a file nobody listed both fail.
# Run with -DBUILD_DIR=... -DSTAGE_DIR=... -DEXPECTED=... -DVERSION=...
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE result
    OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")

set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unlisted ${installed})
list(REMOVE_ITEM unlisted ${expected})
if(missing OR unlisted)
    list(JOIN missing "\n  " missing)
    list(JOIN unlisted "\n  " unlisted)
    message(FATAL_ERROR "install differs from ${EXPECTED}\nmissing:\n  ${missing}\nnot listed:\n  ${unlisted}")
endif()

# The installed program runs from its new place.
execute_process(COMMAND ${STAGE_DIR}/usr/bin/veltrisa --version
    RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version STREQUAL "Veltrisa ${VERSION}\n")
    message(FATAL_ERROR "installed veltrisa --version: ${result} '${version}'")
endif()
