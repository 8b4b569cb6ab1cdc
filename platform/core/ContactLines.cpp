/*
 * Holds the contact lines as constant text and joins them on request, with a line feed between
 * lines and none after the last.
 */
#include "platform/core/ContactLines.h"

const char* const kContactLines[kContactLineCount] = {
    "Quelm Applications",       //
    "12 Harbour Road",          //
    "1000 Rivertown, Country",  //
    "Phone +00 100 200 300",    //
    "Fax +00 100 200 301",      //
    "www.quelm.example",        //
};

std::string ContactBlock() {
    std::string block;
    for (int i = 0; i < kContactLineCount; ++i) {
        if (i > 0) block += '\n';
        block += kContactLines[i];
    }
    return block;
}
