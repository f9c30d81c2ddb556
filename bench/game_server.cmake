# The development game server, and cpp-httplib for the clients and the echo yardstick.
target_link_libraries(bench_game_server PRIVATE game_server_core)
