# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it made the package: CPack adds maintainer scripts that call ldconfig for
# any shared object under /usr/lib, our modules included. They are private, loaded by path from
# /usr/lib/tarnwick, so the linker cache has no use for them, and the scripts go. Only scripts
# that do nothing else are taken out.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    set(changed FALSE)
    foreach(script postinst postrm)
        if(NOT EXISTS ${tree}/DEBIAN/${script})
            continue()
        endif()
        file(READ ${tree}/DEBIAN/${script} text)
        string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
        if(text MATCHES "^#!/bin/sh set -e if \\[ \"\\$1\" = \"[a-z]+\" \\]; then ldconfig fi ?$")
            file(REMOVE ${tree}/DEBIAN/${script})
            set(changed TRUE)
        endif()
    endforeach()
    if(changed)
        execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
                        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE ${tree})
endforeach()
