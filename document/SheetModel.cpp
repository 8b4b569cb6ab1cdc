/*
 * Fills numbered places in one pass over the pattern, and translates a composed text by
 * translating its pattern and arguments separately before filling.
 */
#include "document/SheetModel.h"

std::string FilledText(const ComposedText& form) {
    std::string out;
    for (const char* c = form.pattern ? form.pattern : ""; *c; ++c) {
        // A % without a digit 1 to 9, or with a number beyond the arguments, is copied as written:
        // with one argument, "%2" stays "%2".
        const std::size_t n =
            c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : form.args.size();
        if (n < form.args.size()) {
            out += form.args[n];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string TranslatedSheetText(const SheetTranslator& translate, const std::string& text,
                                const ComposedText& form) {
    if (!translate) return text;
    if (!form.pattern) return translate(text.c_str());
    const std::string pattern = translate(form.pattern);
    // `shown` only points at the characters of `pattern`, which must outlive the filling.
    ComposedText shown{pattern.c_str(), {}};
    for (const std::string& arg : form.args)
        shown.args.push_back(translate(arg.c_str()));
    return FilledText(shown);
}
