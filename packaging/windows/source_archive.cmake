# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made a package (CPACK_POST_BUILD_SCRIPTS): the source of exactly
# what was built, as a zip beside the packages. That is the working tree as git sees it, with
# changes and new files not yet committed: a private index takes them in, and neither the
# repository's own index nor the working tree is touched.
set(index ${CPACK_TAPVALE_RELEASE_DIR}/source-archive.index)
set(ENV{GIT_INDEX_FILE} ${index})
foreach(step "read-tree;HEAD" "add;--all" "write-tree")
    execute_process(COMMAND git ${step} WORKING_DIRECTORY ${CPACK_TAPVALE_SOURCE_DIR}
                    OUTPUT_VARIABLE tree OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${index})
execute_process(COMMAND git archive --format=zip --prefix=${CPACK_TAPVALE_SOURCE_PREFIX}/
                        --output=${CPACK_TAPVALE_RELEASE_DIR}/${CPACK_TAPVALE_SOURCE_ARCHIVE} ${tree}
                WORKING_DIRECTORY ${CPACK_TAPVALE_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
