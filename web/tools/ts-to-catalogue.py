#!/usr/bin/env python3
"""Turns a Qt Linguist file (translations/quelm_de.ts) into a C++ table for the page: one row
per finished translation, {context, source, disambiguation, translation}, as UTF-8 literals.
    ts-to-catalogue.py quelm_de.ts PageCatalogueTable.cpp"""
import sys
import xml.etree.ElementTree as tree


def literal(text):
    if text is None:
        return 'nullptr'
    out = '"'
    for byte in text.encode('utf-8'):
        char = chr(byte)
        if char in '"\\':
            out += '\\' + char
        elif 0x20 <= byte < 0x7f and char != '?':
            out += char
        else:
            # Octal escapes end after three digits, so a digit after one stays a digit.
            out += '\\%03o' % byte
    return out + '"'


def main(source, target):
    rows = []
    for context in tree.parse(source).getroot().iter('context'):
        name = context.find('name').text
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            comment = message.find('comment')
            rows.append('    {%s, %s, %s, %s},' % (
                literal(name), literal(message.find('source').text),
                literal(comment.text if comment is not None else None),
                literal(translation.text or '')))
    with open(target, 'w', encoding='utf-8') as out:
        out.write('// Made from %s by web/tools/ts-to-catalogue.py; do not edit.\n'
                  % source.rsplit('/', 1)[-1])
        out.write('#include "web/PageCatalogue.h"\n\n')
        out.write('const PageCatalogueEntry kGermanCatalogue[] = {\n')
        out.write('\n'.join(rows))
        out.write('\n};\nconst std::size_t kGermanCatalogueSize = %d;\n' % len(rows))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
