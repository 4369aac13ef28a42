#pragma once
#include <string>

// Writes the pages of the templates whose IDs hold what the code page would refuse, and
// untrusted.json listing them (each ID as it must read back). Per template and code form,
// one page of each encoding with the code pasted into its body; the page counts the calls
// of ran() and its script errors. False, with a message, on any failure.
bool WriteUntrustedCases(const std::string &folder);
