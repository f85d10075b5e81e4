#!/usr/bin/env python3
"""Extracts the enumeration classes and their rows from the design documents.

Usage: extract_enum_tables.py OUTDIR DOC [DOC ...]

Writes OUTDIR/enum_classes.def (one line per class: name, bounds, class-name
text) and OUTDIR/enum_rows.def (one line per registered row, grouped by class,
in registration order). A row whose description the documents leave open is
written as QX_ENUM_OPEN_ROW; its text lives in the hand-kept enum_open_texts.def.
The output is committed; scripts/check_tables.sh regenerates it and fails when
anything differs.
"""
import re
import sys
from collections import OrderedDict

CLASS_LINE = re.compile(r'^(?:\*\*|#+ )?`(qx[A-Za-z0-9]+Enum)`')
BACKTICK_CLASS = re.compile(r'`(qx[A-Za-z0-9]+Enum)`')
QUOTED = re.compile(r'^"(.*)"$', re.S)


def cells(line):
    parts = line.strip().split('|')
    return [p.strip() for p in parts[1:-1]]


def unquote(text):
    m = QUOTED.match(text)
    if m:
        return m.group(1), True
    return text, False


def c_escape(text):
    out = []
    for ch in text:
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\t':
            out.append('\\t')
        else:
            out.append(ch)
    return ''.join(out)



INLINE_ROW = re.compile(r'(\d+) "([^"]*)" "([^"]*)"')
CODE_LIST_LINE = re.compile(r'^\d{6,7} to \d{6,7} \(\d+\): ')
CODE_ITEM = re.compile(r'(\d{6,7}) `(QX_[A-Za-z0-9_]+)`')
SEQUENCE_CLASS = re.compile(r'^`(qx[A-Za-z0-9]+Enum)`: \d+ values, (\d+) to (\d+) in the order of this list')
NUMBERED_SLOTS = re.compile(r'^`(qx[A-Za-z0-9]+Enum)`: .*value (\d+) \+ n with token "([^"]+)" followed by n in decimal '
                            r'and description n in decimal, for n = (\d+) to (\d+)')
TAB_TOKEN = re.compile(r'(\d+) "([^"]*)", whose token is the \d+ characters "([^"]+)" followed by one TAB character')


def parse(docs):
    bounds = OrderedDict()      # class -> (min, max)
    classname_text = {}          # class -> GetClassNameA text when it differs
    found = []                   # (hint class, value, token, description or None), in document order
    texts = {}                   # value -> text, for error and function codes
    registration_order = []      # classes in the order core registers them
    for path in docs:
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        current = None
        i = 0
        while i < len(lines):
            line = lines[i]
            if line.startswith('# '):
                current = None
            m = CLASS_LINE.match(line)
            if m:
                current = m.group(1)
                bm = re.search(r'bounds (\d+) and (\d+)', line)
                if bm:
                    bounds.setdefault(current, (int(bm.group(1)), int(bm.group(2))))
                inline_rows(line, current, found)
            order = re.findall(r'\d+ `(qx[A-Za-z0-9]+Enum)` \(\d\.\d+\)', line)
            if len(order) > 100:
                registration_order[:] = order
            if CODE_LIST_LINE.match(line):
                for v, name in CODE_ITEM.findall(line):
                    found.append((None, int(v), name, None))
            cm = re.search(r'`(qx[A-Za-z0-9]+Enum)`: .*Its `GetClassNameA` returns "([^"]+)"', line)
            if cm:
                classname_text[cm.group(1)] = cm.group(2)
            if line.startswith('|') and i + 1 < len(lines) and re.match(r'^\|[-| :]+\|$', lines[i + 1].strip()):
                header = [h.lower().strip('`') for h in cells(line)]
                body = []
                j = i + 2
                while j < len(lines) and lines[j].startswith('|'):
                    body.append(cells(lines[j]))
                    j += 1
                handle_table(header, body, current, bounds, classname_text, found, texts)
                i = j
                continue
            i += 1
    return bounds, classname_text, found, texts, registration_order


def inline_rows(line, current, found):
    sm = SEQUENCE_CLASS.match(line)
    if sm:
        first, last = int(sm.group(2)), int(sm.group(3))
        body = line.split('each written as token and description:', 1)[1]
        pairs = re.findall(r'"([^"]*)" "([^"]*)"', body)
        if len(pairs) != last - first + 1:
            raise SystemExit(f'{current}: {len(pairs)} rows for {first}..{last}')
        for k, (tok, desc) in enumerate(pairs):
            found.append((current, first + k, tok, desc))
        return
    nm = NUMBERED_SLOTS.match(line)
    if nm:
        base, prefix = int(nm.group(2)), nm.group(3)
        for n in range(int(nm.group(4)), int(nm.group(5)) + 1):
            found.append((current, base + n, f'{prefix}{n}', str(n)))
        return
    if not line.startswith('`' + current + '`:'):
        return
    taken = []
    for tm in TAB_TOKEN.finditer(line):
        found_row = (current, int(tm.group(1)), tm.group(3) + '\t', tm.group(2))
        taken.append((tm.start(), found_row))
    for rm in INLINE_ROW.finditer(line):
        taken.append((rm.start(), (current, int(rm.group(1)), rm.group(2), rm.group(3))))
    for _, row in sorted(taken):
        found.append(row)


def handle_table(header, body, current, bounds, classname_text, found, texts):
    if header and header[0] == 'class' and '_minvalue' in header and '_maxvalue' in header:
        imin, imax = header.index('_minvalue'), header.index('_maxvalue')
        itext = header.index('getclassnamea text') if 'getclassnamea text' in header else None
        for r in body:
            m = BACKTICK_CLASS.search(r[0])
            if not m:
                continue
            try:
                bounds.setdefault(m.group(1), (int(r[imin]), int(r[imax])))
            except ValueError:
                continue
            if itext is not None:
                t, _ = unquote(r[itext])
                if t != m.group(1):
                    classname_text[m.group(1)] = t
        return
    if header and header[0] == 'class' and 'block (exclusive)' in header:
        ib = header.index('block (exclusive)')
        for r in body:
            m = BACKTICK_CLASS.search(r[0])
            bm = re.match(r'(\d+)\s*\.\.\s*(\d+)', r[ib])
            if m and bm:
                bounds.setdefault(m.group(1), (int(bm.group(1)), int(bm.group(2))))
        return
    if len(header) >= 3 and header[0] == 'code' and header[1] == 'name' and header[2] in ('message', 'description'):
        for r in body:
            if re.match(r'^\d+$', r[0]):
                t, q = unquote(r[2])
                if q:
                    texts.setdefault(int(r[0]), t)
        return
    if len(header) >= 4 and header[0] == 'codes' and header[3].startswith('first code'):
        for r in body:
            fm = re.match(r'^(\d+) `[^`]+`, "(.*)"$', r[3])
            if fm:
                texts.setdefault(int(fm.group(1)), fm.group(2))
        return
    if len(header) >= 3 and header[0] == 'value' and header[1] in ('name', 'token') and header[2] == 'description':
        for r in body:
            if not re.match(r'^\d+$', r[0]):
                continue
            token, q = unquote(r[1])
            if not q:
                token = token.strip('`')
            desc, dq = unquote(r[2])
            found.append((current, int(r[0]), token, desc if dq else None))


def owner(value, hint, bounds):
    if hint in bounds:
        lo, hi = bounds[hint]
        if lo < value < hi:
            return hint
    for cls, (lo, hi) in bounds.items():
        if lo < value < hi:
            return cls
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    outdir, docs = sys.argv[1], sys.argv[2:]
    bounds, classname_text, found, texts, registration_order = parse(docs)
    # The error and function code classes state their bounds in prose.
    bounds.setdefault('qxErrorEnum', (1000000, 1999999))
    bounds.setdefault('qxFunctionEnum', (100000, 199999))
    rows = OrderedDict()
    seen = set()
    for hint, value, token, desc in found:
        cls = owner(value, hint, bounds)
        if cls is None and value <= 2:
            continue  # the base values, registered by the framework itself
        if cls is None:
            raise SystemExit(f'no class owns {value} {token}')
        if (cls, value) in seen:
            continue
        seen.add((cls, value))
        if desc is None:
            desc = texts.get(value)
        rows.setdefault(cls, []).append((value, token, desc))
    banner = ('// Generated by scripts/extract_enum_tables.py from the design tables; do not edit.\n'
              '// Regenerate with scripts/check_tables.sh --write.\n')
    with open(f'{outdir}/enum_classes.def', 'w', encoding='utf-8') as f:
        f.write(banner)
        f.write('// QX_ENUM_CLASS(class, _MinValue, _MaxValue, GetClassNameA text)\n')
        for cls, (lo, hi) in sorted(bounds.items()):
            f.write(f'QX_ENUM_CLASS({cls}, {lo}, {hi}, "{c_escape(classname_text.get(cls, cls))}")\n')
    with open(f'{outdir}/enum_rows.def', 'w', encoding='utf-8') as f:
        f.write(banner)
        f.write('// QX_ENUM_ROW(class, value, token, description); QX_ENUM_OPEN_ROW(class, value, token)\n')
        for cls in sorted(rows):
            for value, token, desc in rows[cls]:
                if desc is None:
                    f.write(f'QX_ENUM_OPEN_ROW({cls}, {value}, "{c_escape(token)}")\n')
                else:
                    f.write(f'QX_ENUM_ROW({cls}, {value}, "{c_escape(token)}", "{c_escape(desc)}")\n')
    with open(f'{outdir}/enum_registration_order.def', 'w', encoding='utf-8') as f:
        f.write(banner)
        f.write('// QX_ENUM_REGISTER(class), in the order core registers the classes at load\n')
        for cls in registration_order:
            if cls not in bounds:
                raise SystemExit(f'{cls} is registered but has no block')
            f.write(f'QX_ENUM_REGISTER({cls})\n')
    # Source identifiers of the enumerators: a token that already reads as a
    # QX_ identifier is used as it stands, any other gets its class's prefix.
    ids = {}
    with open(f'{outdir}/enum_ids.def', 'w', encoding='utf-8') as f:
        f.write(banner)
        f.write('// QX_ENUM_ID(identifier, value)\n')
        for cls in sorted(rows):
            for value, token, _ in rows[cls]:
                ident = identifier(cls, token)
                if ident in ids:
                    raise SystemExit(f'identifier {ident} for {value} already names {ids[ident]}')
                ids[ident] = value
                f.write(f'QX_ENUM_ID({ident}, {value})\n')
    return 0


def identifier(cls, token):
    token = token.strip()  # one token ends in a TAB
    if re.match(r'^QX_[A-Za-z0-9_]+$', token):
        return token
    stem = re.sub(r'^qx|Enum$', '', cls)
    stem = re.sub(r'(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])', '_', stem).upper()
    return 'QX_' + stem + '_' + re.sub(r'[^A-Za-z0-9_]', '_', token.strip())


if __name__ == '__main__':
    sys.exit(main())
