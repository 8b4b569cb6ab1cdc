#pragma once

#include <string>

// The page's requests: {"op": NAME, ...} in, a JSON object out ({"error": ...} for a request
// that is not understood). Every text in an answer is made here, in the page's language.
std::string AnswerPageRequest(const std::string& request);
