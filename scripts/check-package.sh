#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-release/ (a Release build, apart from the test build) and
# checks it: the files it installs, the dependencies dpkg-shlibdeps found and the ones named,
# and lintian (an error fails; warnings are shown).
#   scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-release -j"$(nproc)"
rm -f build-release/tarnwick_*.deb
(cd build-release && cpack -G DEB >/dev/null)
deb=$(ls build-release/tarnwick_*.deb)
echo "== $deb"

fail() {
    echo "check-package.sh: $*" >&2
    exit 1
}
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in ./usr/bin/tarnwick ./usr/share/tarnwick/q.dat ./usr/share/tarnwick/names_.dat \
    ./usr/share/applications/example.tarnwick.spelling.desktop \
    ./usr/share/icons/hicolor/scalable/apps/example.tarnwick.spelling.svg \
    ./usr/share/metainfo/example.tarnwick.spelling.metainfo.xml \
    ./usr/share/man/man1/tarnwick.1.gz ./usr/share/doc/tarnwick/copyright \
    ./usr/share/doc/tarnwick/changelog.gz; do
    grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
# Every module the build made, loaded on first use from the program's own library folder.
modules=(build-release/lib/tarnwick/libtw_*.so)
[ -e "${modules[0]}" ] || fail "the build made no modules"
for m in "${modules[@]}"; do
    f=./usr/lib/tarnwick/$(basename "$m")
    grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing from the build or the tests comes along.
if grep -Ev '^\./usr/(bin/tarnwick|lib/tarnwick/libtw_[a-z0-9_]+\.so|share/(tarnwick|applications|icons|metainfo|man|doc)(/|$))|^\./(usr/((bin|lib|lib/tarnwick|share)/?)?)?$' \
    <<<"$contents"; then
    fail "the package holds the files above, which it should not"
fi
[ "$(dpkg-deb --field "$deb" Package)" = tarnwick ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Section)" = education ] || fail "wrong section"
depends=$(dpkg-deb --field "$deb" Depends)
# Print support and charts come in through the modules alone: dpkg-shlibdeps must see them.
for d in libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6charts6 libpulse0 libsndfile1 \
    libespeak-ng1 libx11-6 libc6 fonts-liberation2 fonts-sil-andika; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for r in espeak-ng-data kdeedu-kvtml-data; do
    grep -Eq "(^|, )$r( |,|$)" <<<"$recommends" || fail "Recommends lacks $r: $recommends"
done
echo "Depends: $depends"
echo "Recommends: $recommends"
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "== the package is fine"
