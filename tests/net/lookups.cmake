# Look-up providers, Subsonic and the radio directory, against their fakes.
zyv_add_test(net NAME image_providers DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME cover_search DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME musicbrainz DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME acoustid DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME lookups DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME subsonic DEPS nlohmann_json::nlohmann_json LABELS peer)
zyv_add_test(net NAME radio DEPS nlohmann_json::nlohmann_json LABELS peer)
