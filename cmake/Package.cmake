# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in a Release build folder makes tarnwick_<version>_<arch>.deb.
# dpkg-shlibdeps finds the libraries' packages; the rest is named here.

# Debian's documentation files, which a package must carry.
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION share/doc/tarnwick)
set(TW_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${TW_CHANGELOG}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/package/changelog > ${TW_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/changelog)
add_custom_target(tw_changelog ALL DEPENDS ${TW_CHANGELOG})
install(FILES ${TW_CHANGELOG} DESTINATION share/doc/tarnwick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwick Learning")
set(CPACK_PACKAGE_CONTACT "Tarnwick Learning <support@tarnwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spelling practice and word games for children")
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarnwick's Spelling and Word Games helps children learn their weekly spellings:
each child practises and is tested on a list of their own, with the words
spoken from recordings made by a parent or teacher, or by the computer's voice.
Find the Word and Word Jumble are games on word lists of their own, with high
scores and a bonus game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnwick.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts the screens and printouts are drawn in, and the sound-file library, which WaveFile
# loads by name where dpkg-shlibdeps cannot see it; voices for unrecorded words and the KDE
# vocabulary files are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-sil-andika, libsndfile1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng-data, kdeedu-kvtml-data")
set(CPACK_DEB_COMPONENT_INSTALL OFF)
# The modules in /usr/lib/tarnwick are private: no ldconfig in the maintainer scripts.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageNoLdconfig.cmake)
include(CPack)
