# The loopback server of this benchmark.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(bench_${name} PRIVATE PkgConfig::CPP_HTTPLIB)
