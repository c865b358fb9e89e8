# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.21)
# Writes the service worker OUTPUT from TEMPLATE (web/site/sw.js.in) for the site in SITE_DIR:
# the files named in SITE_FILES_LIST (one a line) but itself, to cache, the version VERSION,
# the caches' name PREFIX, and a digest of the files' bytes, so that a rebuild that changes
# any of them is a new worker, which replaces the cache, even with the version unchanged.
get_filename_component(worker ${OUTPUT} NAME)
file(STRINGS ${SITE_FILES_LIST} names)
list(REMOVE_ITEM names ${worker})
set(digests "")
set(quoted "")
foreach(name IN LISTS names)
    file(SHA256 ${SITE_DIR}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 SITE_DIGEST "${digests}")
string(SUBSTRING ${SITE_DIGEST} 0 16 SITE_DIGEST)
list(JOIN quoted ",\n    " SITE_CACHE_FILES)
set(SITE_CACHE_PREFIX ${PREFIX})
set(PROJECT_VERSION ${VERSION})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
