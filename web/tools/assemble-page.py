#!/usr/bin/env python3
"""Lays out the browser edition from the page's sources and emscripten's output:
  site/     index.html, page.css, page.js, quelm.js, quelm.wasm, the manifest, the icon and a
            service worker that keeps them for offline use (served from a web server);
  onefile/  index.html with the style, the scripts and the WebAssembly inside (opened from a
            folder, file://, where a browser fetches no separate .wasm).
The service worker's cache is named after a digest of what it keeps, so a new build replaces
the old files on the next visit."""
import argparse
import hashlib
import os
import shutil

SCRIPT_TAGS = ('<script src="quelm.js"></script>', '<script src="page.js"></script>')
STYLE_TAG = '<link rel="stylesheet" href="page.css">'
SERVED_ONLY = ('<link rel="manifest" href="manifest.webmanifest">',
               '<link rel="icon" href="quelm.svg">')


def read(path, mode='r'):
    with open(path, mode, **({} if 'b' in mode else {'encoding': 'utf-8'})) as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb' if isinstance(data, bytes) else 'w',
              **({} if isinstance(data, bytes) else {'encoding': 'utf-8'})) as f:
        f.write(data)


def inline_script(code):
    # A script's text ends at the first "</script"; none of ours may end it early.
    return '<script>' + code.replace('</script', '<\\/script') + '</script>'


def main():
    parser = argparse.ArgumentParser()
    for name in ('page', 'icon', 'served', 'single', 'site', 'onefile'):
        parser.add_argument('--' + name, required=True)
    args = parser.parse_args()

    html = read(os.path.join(args.page, 'index.html'))
    for tag in SCRIPT_TAGS + (STYLE_TAG,) + SERVED_ONLY:
        assert tag in html, 'index.html lost ' + tag

    # The served site.
    kept = {}
    for name in ('index.html', 'page.css', 'page.js', 'manifest.webmanifest'):
        kept[name] = read(os.path.join(args.page, name), 'rb')
    kept['quelm.js'] = read(os.path.join(args.served, 'quelm.js'), 'rb')
    kept['quelm.wasm'] = read(os.path.join(args.served, 'quelm.wasm'), 'rb')
    kept['quelm.svg'] = read(args.icon, 'rb')
    digest = hashlib.sha256()
    for name in sorted(kept):
        digest.update(name.encode() + b'\0' + kept[name])
    worker = read(os.path.join(args.page, 'sw.js'))
    worker = worker.replace('@CACHE@', 'quelm-' + digest.hexdigest()[:16])
    worker = worker.replace('@FILES@', ', '.join(
        "'./%s'" % ('' if name == 'index.html' else name) for name in sorted(kept)))
    if os.path.isdir(args.site):
        shutil.rmtree(args.site)
    for name, data in kept.items():
        write(os.path.join(args.site, name), data)
    write(os.path.join(args.site, 'sw.js'), worker)

    # The one file.
    onefile = html
    for tag in SERVED_ONLY:
        onefile = onefile.replace(tag, '')
    onefile = onefile.replace(STYLE_TAG, '<style>' + read(os.path.join(args.page, 'page.css'))
                              + '</style>')
    onefile = onefile.replace(SCRIPT_TAGS[0],
                              inline_script(read(os.path.join(args.single, 'quelm.js'))))
    onefile = onefile.replace(SCRIPT_TAGS[1],
                              inline_script(read(os.path.join(args.page, 'page.js'))))
    if os.path.isdir(args.onefile):
        shutil.rmtree(args.onefile)
    write(os.path.join(args.onefile, 'index.html'), onefile)


if __name__ == '__main__':
    main()
