# AddressSanitizer + UndefinedBehaviorSanitizer for every target when VOR_SANITIZE is on.
if(VOR_SANITIZE)
  # Also handed to projects that build against this build's libraries (the consumer test).
  set(VOR_SANITIZER_COMPILE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  set(VOR_SANITIZER_LINK_FLAGS -fsanitize=address,undefined)
  add_compile_options(${VOR_SANITIZER_COMPILE_FLAGS})
  add_link_options(${VOR_SANITIZER_LINK_FLAGS})
endif()
