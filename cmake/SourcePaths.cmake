# Checks and log lines name a source file by its path inside the repository (platform/system/VORSysLog.cpp),
# whichever folder the repository was cloned or built in.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
