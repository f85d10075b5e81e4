# KVX_SANITIZE=address-undefined builds everything with ASan + UBSan and stops
# at the first report; KVX_SANITIZE=thread builds with TSan.
if(KVX_SANITIZE STREQUAL "address-undefined")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KVX_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT KVX_SANITIZE STREQUAL "")
  message(FATAL_ERROR "Unknown KVX_SANITIZE value '${KVX_SANITIZE}'")
endif()
