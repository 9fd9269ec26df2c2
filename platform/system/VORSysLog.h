// System log, development stage and the check macro every operation uses.
#pragma once
#include <functional>
#include <string>

#include "VORBaseUnknown.h"

// Non-zero in the development stage: failed checks are printed and go to the abend entry of the log.
VOR_EXPORT int VORDevelopmentStage(int iLevel);
VOR_EXPORT void VORSetDevelopmentStage(int iStage);

VOR_EXPORT void VORSysLogError(const char* iText);
VOR_EXPORT void VORSysLogAbend(const char* iText);

enum class VORSysLogEntry { Error, Abend };
typedef std::function<void(VORSysLogEntry, const std::string&)> VORSysLogSink;
// Replaces where log entries go (standard error by default); answers the sink it replaced.
VOR_EXPORT VORSysLogSink VORSetSysLogSink(VORSysLogSink iSink);
// Replaces where the development stage prints failed checks (standard output by default).
VOR_EXPORT std::function<void(const std::string&)> VORSetStandardOutputSink(std::function<void(const std::string&)> iSink);

// Formats ">> ASSERTION FAILED kind: message [File: file:line].<<" into a 287-byte buffer and logs it.
VOR_EXPORT void VORAssertionFailed(const char* iKind, const char* iMessage, const char* iFile, int iLine);
// The kind of an integer check, "ON INT VALUE (VAL=%d)" with the value.
VOR_EXPORT void VORAssertionFailedOnInt(int iValue, const char* iFile, int iLine);

#define VOR_ASSERTION(iKind, iMessage) VORAssertionFailed((iKind), (iMessage), __FILE__, __LINE__)
// The usual checks, all expanding the one macro above.
#define VOR_ASSERT_NULL_HANDLER() VOR_ASSERTION("ON POINTER ", "NULL handler")
#define VOR_ASSERT_NULL_POINTER() VOR_ASSERTION("ON POINTER ", "")
#define VOR_ASSERT_BOOL() VOR_ASSERTION("BOOL IS FALSE", "")
#define VOR_ASSERT_MESSAGE(iMessage) VOR_ASSERTION("", (iMessage))
#define VOR_ASSERT_INT(iValue) VORAssertionFailedOnInt((iValue), __FILE__, __LINE__)
