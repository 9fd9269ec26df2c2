# In the fuzz build every target carries coverage counters, the libraries too, so that libFuzzer is guided by the
# branches of the code it fuzzes and not only by those of the harness.
if(VOR_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
