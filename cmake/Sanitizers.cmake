# KVX_SANITIZE=address-undefined builds everything with ASan + UBSan and stops
# at the first report; KVX_SANITIZE=thread builds with TSan; KVX_SANITIZE=fuzzer
# (clang only) adds libFuzzer's coverage to ASan + UBSan, for the harnesses in
# fuzz/, which link libFuzzer's driver themselves.
if(KVX_SANITIZE STREQUAL "address-undefined")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KVX_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(KVX_SANITIZE STREQUAL "fuzzer")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KVX_SANITIZE=fuzzer needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT KVX_SANITIZE STREQUAL "")
  message(FATAL_ERROR "Unknown KVX_SANITIZE value '${KVX_SANITIZE}'")
endif()
