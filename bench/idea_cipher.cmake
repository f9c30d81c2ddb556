# Crypto++ and Botan serve only as yardsticks for the IDEA benchmark.
pkg_check_modules(BOTAN2 REQUIRED IMPORTED_TARGET botan-2)
target_link_libraries(bench_idea_cipher PRIVATE cryptopp PkgConfig::BOTAN2)
