# The development server the login chain runs against.
target_link_libraries(bench_${name} PRIVATE game_server_core)
