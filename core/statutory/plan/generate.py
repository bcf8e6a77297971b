#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the Federal Ministry of Finance's wage tax plans (Lohnsteuer<YEAR>.xml,
as the ministry publishes them) into C++ over the core's exact decimals.

    generate.py OUTDIR SHA256SUMS SETS Lohnsteuer2025.xml Lohnsteuer2026.xml ...

writes OUTDIR/wagetaxplans.h (the inputs and outputs of every year's plan
under the plan's own names, and the lookup of a year's plan), and one
OUTDIR/lohnsteuer<YEAR>.cpp a year, whose methods carry the plan's names and
comments. Each file must have the checksum SHA256SUMS lists for it: a plan
is used byte for byte as published.

The plan is Java: BigDecimal arithmetic written as method calls. Its
expressions are kept as they stand, over a C++ BigDecimal (plan/bigdecimal.h)
with the same methods; only what C++ cannot say is rewritten:
    BigDecimal.valueOf(0.07), new BigDecimal(7)  ->  Lit("0.07"), Lit("7")
                                                    (the plan's digits, exactly)
    BigDecimal.valueOf(KZTAB)                    ->  valueOf(KZTAB)
    BigDecimal.ZERO, BigDecimal.ROUND_DOWN       ->  Lit("0"), ROUND_DOWN
The files' quirks are taken as they are: an input's `defaul=` is its default,
and an input without a default starts at zero.

It is also a checker, since a new year's file is trusted no further than
the constructs of the plans before it. Each expression is parsed into a
tree over those constructs; anything else fails the build, naming the file
and line: an unknown element or a child of IF other than THEN and ELSE, a
name that is neither declared nor a constant, `new BigDecimal(NAME)`, an
unknown method or a known one with other arguments, a method executed but
not defined. SETS is a source file whose `in.NAME = ...` lines are the
inputs the program sets: each must be read by every year's plan that
declares it, and a plan that lacks it must be named in the comment that
says why (`// unread in 2025: ...`), so that a renamed input is not filled
in vain.
"""
import hashlib
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d+)?)|([A-Za-z_][A-Za-z_0-9]*)|(&&|\|\||[=!<>]=|[-+*/=<>()\[\]{},.!]))")
CPP_TYPE = {"int": "int", "double": "BigDecimal", "BigDecimal": "BigDecimal"}


def fail(message):
    sys.exit(f"generate.py: {message}")


def tokens(text, where=None):
    out, at = [], 0
    text = text.rstrip()
    while at < len(text):
        m = TOKEN.match(text, at)
        if not m:
            fail(f"{where + ': ' if where else ''}cannot read {text[at:]!r} in {text!r}")
        out.append(m.group(m.lastindex))
        at = m.end()
    return out


# The BigDecimal methods the plans call, with the numbers of arguments each
# takes; plan/bigdecimal.h has each of them.
METHODS = {"add": {1}, "subtract": {1}, "multiply": {1}, "divide": {1, 3}, "setScale": {2}, "compareTo": {1},
           "longValue": {0}, "intValue": {0}}
BIGDECIMAL_FIELDS = {"ZERO", "ONE", "TEN", "ROUND_DOWN", "ROUND_UP"}
BINARY = [("||",), ("&&",), ("==", "!=", "<", ">", "<=", ">="), ("+", "-"), ("*", "/")]


class Expression:
    """A recursive-descent reading of one of the plan's expressions into a
    tree of tuples, refusing whatever the plans so far do not use:
        "ZRE4.add(BigDecimal.valueOf(2))" ->
        ("call", ("name", "ZRE4"), "add", [("valueOf", ("number", "2"))])
    `names` collects every variable the expression reads."""

    def __init__(self, text, known, where):
        self.text, self.known, self.where = text, known, where
        self.t, self.i = tokens(text, where), 0
        self.names = set()
        self.tree = self.binary(0)
        if self.i != len(self.t):
            self.error(f"{self.t[self.i]!r} after a whole expression")

    def error(self, what):
        fail(f"{self.where}: {what} in {self.text!r}")

    def peek(self, k=0):
        return self.t[self.i + k] if self.i + k < len(self.t) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            self.error(f"{expected or 'more'} expected, not {token!r}")
        self.i += 1
        return token

    def binary(self, level):
        if level == len(BINARY):
            return self.unary()
        left = self.binary(level + 1)
        while self.peek() in BINARY[level]:
            op = self.take()
            left = ("op", op, left, self.binary(level + 1))
        return left

    def unary(self):
        if self.peek() in ("-", "!"):
            op = self.take()
            return ("unary", op, self.unary())
        return self.postfix(self.primary())

    def arguments(self):
        self.take("(")
        args = []
        while self.peek() != ")":
            args.append(self.binary(0))
            if self.peek() != ")":
                self.take(",")
        self.take(")")
        return args

    def postfix(self, node):
        while self.peek() in (".", "["):
            if self.take() == "[":
                node = ("index", node, self.binary(0))
                self.take("]")
                continue
            method = self.take()
            if method not in METHODS:
                self.error(f"the unknown method {method}")
            args = self.arguments()
            if len(args) not in METHODS[method]:
                self.error(f"{method} with {len(args)} arguments")
            node = ("call", node, method, args)
        return node

    def primary(self):
        token = self.take()
        if re.fullmatch(r"\d+(\.\d+)?", token):
            return ("number", token)
        if token == "(":
            node = self.binary(0)
            self.take(")")
            return node
        if token == "new":
            self.take("BigDecimal")
            self.take("(")
            number = self.take()
            if not re.fullmatch(r"-?\d+(\.\d+)?", number):
                self.error(f"new BigDecimal of {number!r}, not of digits")
            self.take(")")
            return ("number", number)
        if token == "BigDecimal":
            self.take(".")
            field = self.take()
            if field == "valueOf":
                args = self.arguments()
                if len(args) != 1:
                    self.error(f"valueOf with {len(args)} arguments")
                return ("valueOf", args[0])
            if field not in BIGDECIMAL_FIELDS:
                self.error(f"BigDecimal.{field}")
            return ("field", field)
        if re.fullmatch(r"[A-Za-z_][A-Za-z_0-9]*", token):
            if token not in self.known:
                self.error(f"the undeclared name {token}")
            self.names.add(token)
            return ("name", token)
        self.error(f"{token!r} where a value belongs")


def literal(number):
    return f'Lit("{number}")'


def translate(text):
    """The plan's Java expression as C++ over plan/bigdecimal.h."""
    t, out, i = tokens(text), [], 0
    while i < len(t):
        if t[i] == "new" and t[i + 1 : i + 3] == ["BigDecimal", "("] and t[i + 4] == ")":
            out.append(literal(t[i + 3]))
            i += 5
        elif t[i] == "BigDecimal" and t[i + 1] == ".":
            name = t[i + 2]
            if name == "valueOf" and t[i + 3] == "(" and t[i + 5] == ")" and t[i + 4][0].isdigit():
                out.append(literal(t[i + 4]))
                i += 6
            elif name == "valueOf":
                out.append("valueOf")
                i += 3
            elif name in ("ZERO", "ONE", "TEN"):
                out.append(literal({"ZERO": "0", "ONE": "1", "TEN": "10"}[name]))
                i += 3
            elif name in ("ROUND_DOWN", "ROUND_UP"):
                out.append(name)
                i += 3
            else:
                fail(f"BigDecimal.{name} in {text!r}")
        elif t[i] == "-" and (i == 0 or t[i - 1] in ("(", ",", "==", "=", "<", ">")) and t[i + 1][0].isdigit():
            out.append("-" + t[i + 1])
            i += 2
        else:
            out.append(t[i])
            i += 1
    code = ""
    for tok in out:
        glue = code == "" or tok in ").,[]" or code[-1] in "(.[" or (tok == "(" and code[-1].isalnum())
        if tok == "(" and code.endswith(("if", "return")):
            glue = False
        code += tok if glue else " " + tok
    return code.replace(" ( ", " (").replace(", ", ", ").replace(" ,", ",")


def default_of(node, ctype):
    value = node.get("default", node.get("defaul"))
    if value is None:
        return None
    value = value.strip()
    if ctype == "int":
        return value
    if re.fullmatch(r"-?\d+(\.\d+)?", value):
        return literal(value)
    return translate(value)


def comment(text, indent):
    lines = [line.strip() for line in text.strip().splitlines()]
    lines = [line for line in lines if line]
    return "".join(f"{indent}// {line}\n" for line in lines)


def parse_with_lines(data):
    """The XML as elements, comments kept, and each element's line."""
    from xml.parsers import expat
    builder = ET.TreeBuilder(insert_comments=True)
    parser = expat.ParserCreate()
    lines = {}
    parser.StartElementHandler = lambda tag, attrs: lines.__setitem__(id(builder.start(tag, attrs)),
                                                                      parser.CurrentLineNumber)
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    parser.CommentHandler = builder.comment
    try:
        parser.Parse(data, True)
    except expat.ExpatError as error:
        fail(f"the XML does not read: {error}")
    root = builder.close()
    # Elements are kept alive by the tree, so their ids stay theirs.
    return root, lines


STATEMENTS = {"EVAL", "EXECUTE", "IF"}


class Plan:
    def __init__(self, path):
        self.root, self.lines = parse_with_lines(path.read_bytes())
        self.name = self.root.get("name")
        m = re.fullmatch(r"Lohnsteuer(\d{4})", self.name or "")
        if not m:
            fail(f"{path.name}: the plan is named {self.name!r}")
        self.year = int(m.group(1))
        self.path = path
        self.variables = {}  # name -> (kind, type, default, comment)
        for section, kind in (("INPUTS", "input"), ("OUTPUTS", "output"), ("INTERNALS", "internal")):
            for block in self.root.iter(section):
                last_comment = ""
                for node in block:
                    if node.tag is ET.Comment:
                        last_comment = node.text or ""
                        continue
                    if node.tag not in ("INPUT", "OUTPUT", "INTERNAL") or node.get("type") not in CPP_TYPE:
                        fail(f"{self.where(node)}: <{node.tag}> of type {node.get('type')!r}")
                    ctype = CPP_TYPE[node.get("type")]
                    self.variables[node.get("name")] = (kind, ctype, default_of(node, ctype), last_comment)
                    last_comment = ""
        self.types = {name: v[1] for name, v in self.variables.items()}
        self.constants = []
        for node in self.root.iter("CONSTANT"):
            if node.get("type") not in ("BigDecimal", "BigDecimal[]", "int"):
                fail(f"{self.where(node)}: the constant {node.get('name')} of type {node.get('type')!r}")
            self.constants.append((node.get("name"), node.get("type"), node.get("value")))
        self.known = set(self.variables) | {c[0] for c in self.constants}
        self.methods = {node.get("name") for node in self.root.iter("METHOD")}
        self.read = set()  # the names its expressions read
        self.check()

    def where(self, node):
        return f"{self.path.name}:{self.lines.get(id(node), '?')}"

    def expression(self, text, node):
        e = Expression(text, self.known, self.where(node))
        self.read |= e.names
        return e

    def check(self):
        """Every statement of every method read and checked, before any is
        written: what is not understood fails here."""
        top = {"VARIABLES", "INPUTS", "OUTPUTS", "INTERNALS", "CONSTANTS", "METHODS"}
        for node in self.root:
            if node.tag is not ET.Comment and node.tag not in top:
                fail(f"{self.where(node)}: no rule for <{node.tag}> in the plan")
        for node in self.root.iter("CONSTANT"):
            value = node.get("value", "").strip()
            for item in value.strip("{}").split(",") if node.get("type").endswith("[]") else [value]:
                self.expression(item.strip(), node)
        for method in next(self.root.iter("METHODS")):
            if method.tag is ET.Comment:
                continue
            if method.tag not in ("MAIN", "METHOD"):
                fail(f"{self.where(method)}: no rule for <{method.tag}> among the methods")
            self.check_block(method)

    def check_block(self, block):
        for node in block:
            if node.tag is ET.Comment:
                continue
            if node.tag not in STATEMENTS:
                fail(f"{self.where(node)}: no rule for <{node.tag}>")
            if node.tag == "EVAL":
                target, equals, value = node.get("exec", "").partition("=")
                if not equals or value.startswith("=") or target.strip() not in self.variables:
                    fail(f"{self.where(node)}: {node.get('exec')!r} assigns nothing declared")
                self.expression(value.strip(), node)
            elif node.tag == "EXECUTE":
                if node.get("method") not in self.methods:
                    fail(f"{self.where(node)}: the method {node.get('method')} is executed but not defined")
            else:
                self.expression(node.get("expr", ""), node)
                parts = [p.tag for p in node if p.tag is not ET.Comment]
                if parts not in (["THEN"], ["THEN", "ELSE"]):
                    fail(f"{self.where(node)}: IF holds {parts}, not THEN and maybe ELSE")
                for part in node:
                    if part.tag is not ET.Comment:
                        self.check_block(part)

    def names(self, kind):
        return [n for n, v in self.variables.items() if v[0] == kind]

    def statement(self, node, indent):
        if node.tag is ET.Comment:
            return comment(node.text or "", indent)
        if node.tag == "EVAL":
            target, _, value = node.get("exec").partition("=")
            target = target.strip()
            value = value.strip()
            if target not in self.types:
                fail(f"{self.name}: {target} is assigned but never declared")
            if self.types[target] == "BigDecimal" and re.fullmatch(r"-?\d+(\.\d+)?", value):
                return f"{indent}{target} = {literal(value)};\n"
            return f"{indent}{target} = {translate(value)};\n"
        if node.tag == "EXECUTE":
            return f"{indent}{node.get('method')}();\n"
        if node.tag == "IF":
            code = f"{indent}if ({translate(node.get('expr'))}) {{\n"
            for part in node:
                if part.tag == "THEN":
                    code += self.block(part, indent + "    ")
                elif part.tag == "ELSE":
                    code += f"{indent}}} else {{\n" + self.block(part, indent + "    ")
                elif part.tag is ET.Comment:
                    code += comment(part.text or "", indent + "    ")
            return code + f"{indent}}}\n"
        fail(f"{self.name}: no rule for <{node.tag}>")

    def block(self, node, indent):
        return "".join(self.statement(child, indent) for child in node)

    def cpp(self, digest):
        y = self.year
        out = [
            "// SPDX-License-Identifier: GPL-3.0-or-later\n",
            f"// Generated by core/statutory/plan/generate.py from {self.path.name}\n",
            f"// (SHA-256 {digest}); edit the generator, not this file.\n",
            "// The Federal Ministry of Finance's plan for the wage tax, the solidarity\n",
            f"// surcharge and the church tax's base in {y}, its methods and comments as\n",
            "// the ministry wrote them.\n",
            "#include <array>\n\n#include \"statutory/plan/bigdecimal.h\"\n#include \"wagetaxplans.h\"\n\n",
            "// The plan's own names, spelling and all.\n",
            "// NOLINTBEGIN\n",
            f"namespace quotello::plan {{\n\nnamespace {{\n\nclass Lohnsteuer{y} {{\npublic:\n",
            f"    explicit Lohnsteuer{y}(const WageTaxPlanInput& in)\n        : ",
            ",\n          ".join(f"{n}(in.{n})" for n in self.names("input")),
            " {}\n\n    WageTaxPlanOutput Run() {\n        MAIN();\n        WageTaxPlanOutput out;\n",
        ]
        for n in self.names("output"):
            out.append(f"        out.{n} = {n};\n")
        out.append("        return out;\n    }\n\nprivate:\n")
        for kind in ("input", "output", "internal"):
            for n in self.names(kind):
                _, ctype, default, note = self.variables[n]
                out.append(comment(note, "    "))
                init = "" if kind == "input" else f" = {default or literal('0')}"
                out.append(f"    {ctype} {n}{init};\n")
        out.append("\n")
        for name, ctype, value in self.constants:
            if ctype.endswith("[]"):
                items = [translate(v.strip()) for v in value.strip().strip("{}").split(",") if v.strip()]
                out.append(f"    static constexpr std::array<BigDecimal, {len(items)}> {name}{{\n")
                for k in range(0, len(items), 6):
                    out.append("        " + ", ".join(items[k : k + 6]) + ",\n")
                out.append("    };\n")
            else:
                out.append(f"    static constexpr BigDecimal {name} = {translate(value)};\n")
        last_comment = ""
        for node in next(self.root.iter("METHODS")):
            if node.tag is ET.Comment:
                last_comment = node.text or ""
                continue
            out.append("\n" + comment(last_comment, "    "))
            name = "MAIN" if node.tag == "MAIN" else node.get("name")
            out.append(f"    void {name}() {{\n")
            out.append(self.block(node, "        "))
            out.append("    }\n")
            last_comment = ""
        out.append(f"}};\n\n}}  // namespace\n\n")
        out.append(f"WageTaxPlanOutput Lohnsteuer{y}Plan(const WageTaxPlanInput& in) {{\n")
        out.append(f"    return Lohnsteuer{y}(in).Run();\n}}\n\n}}  // namespace quotello::plan\n// NOLINTEND\n")
        return "".join(out)


def header(plans):
    fields = {"input": {}, "output": {}}
    for plan in plans:
        for kind in fields:
            for n in plan.names(kind):
                _, ctype, default, note = plan.variables[n]
                seen = fields[kind].setdefault(n, [ctype, default, note, []])
                if seen[0] != ctype or (default and seen[1] and seen[1] != default):
                    fail(f"{n} is {seen[0]} = {seen[1]} in one plan and {ctype} = {default} in {plan.name}")
                seen[1] = seen[1] or default
                seen[3].append(plan.year)
    out = [
        "// SPDX-License-Identifier: GPL-3.0-or-later\n",
        "// Generated by core/statutory/plan/generate.py; edit the generator, not this file.\n",
        "// The wage tax plans' inputs and outputs under the plans' own names, money\n",
        "// in cents, each input at the plan's default; an input that a year's plan\n",
        "// does not have is ignored by it.\n",
        "#pragma once\n\n#include <span>\n#include <string_view>\n\n#include \"statutory/plan/bigdecimal.h\"\n\n",
        "// The plan's own names, spelling and all.\n// NOLINTBEGIN\n",
        "namespace quotello::plan {\n\n",
    ]
    for kind, struct in (("input", "WageTaxPlanInput"), ("output", "WageTaxPlanOutput")):
        out.append(f"struct {struct} {{\n")
        for n, (ctype, default, note, years) in sorted(fields[kind].items(), key=lambda kv: kv[0].upper()):
            out.append(comment(note, "    "))
            if len(years) < len(plans):
                out.append(f"    // (only in {', '.join(map(str, years))})\n")
            zero = "0" if ctype == "int" else literal("0")
            out.append(f"    {ctype} {n} = {default or zero};\n")
        out.append("};\n\n")
    out.append("using WageTaxPlan = WageTaxPlanOutput (*)(const WageTaxPlanInput&);\n\n")
    for plan in plans:
        out.append(f"WageTaxPlanOutput Lohnsteuer{plan.year}Plan(const WageTaxPlanInput& in);\n")
    out.append("\nstruct YearPlan {\n    int year;\n    WageTaxPlan run;\n};\n\n")
    out.append("// The years whose plans are here, oldest first.\n")
    out.append(f"inline constexpr std::array<YearPlan, {len(plans)}> kWageTaxPlans{{{{\n")
    for plan in plans:
        out.append(f"    {{{plan.year}, &Lohnsteuer{plan.year}Plan}},\n")
    out.append("}};\n\n")
    out.append("// Sets an input by its name in the plan:  (\"RE4\", 400000);  false where no plan has it.\n")
    out.append("inline bool SetInput(WageTaxPlanInput& in, std::string_view name, const BigDecimal& value) {\n")
    for n, (ctype, *_rest) in sorted(fields["input"].items()):
        conv = "value.intValue()" if ctype == "int" else "value"
        out.append(f'    if (name == "{n}") {{\n        in.{n} = {conv};\n        return true;\n    }}\n')
    out.append("    return false;\n}\n\n")
    out.append("// An output by its name:  \"LSTLZZ\" -> its value;  nullptr where no plan has it.\n")
    out.append("inline const BigDecimal* Output(const WageTaxPlanOutput& out, std::string_view name) {\n")
    for n in sorted(fields["output"]):
        out.append(f'    if (name == "{n}") return &out.{n};\n')
    out.append("    return nullptr;\n}\n\n}  // namespace quotello::plan\n// NOLINTEND\n")
    return "".join(out).replace("#include <span>", "#include <array>\n#include <span>")


def main():
    outdir, sums, sets, *paths = sys.argv[1:]
    source = Path(sets).read_text()
    program_sets = set(re.findall(r"\bin\.([A-Za-z_][A-Za-z_0-9]*)\s*=[^=]", source))
    unread = {(int(y), n) for y, names in re.findall(r"// unread in (\d{4}): ([A-Za-z0-9_, ]+)", source)
              for n in re.split(r"[ ,]+", names.strip())}
    expected = {}
    for line in Path(sums).read_text().splitlines():
        digest, name = line.split()
        expected[name] = digest
    plans = []
    for path in sorted(map(Path, paths)):
        digest = hashlib.sha256(path.read_bytes()).hexdigest()
        if expected.get(path.name) != digest:
            fail(f"{path.name} has SHA-256 {digest}, not the published file's {expected.get(path.name)}")
        plan = Plan(path)
        check_inputs(plan, program_sets, unread, sets)
        plans.append(plan)
        target = Path(outdir) / f"lohnsteuer{plan.year}.cpp"
        write(target, plan.cpp(digest))
    write(Path(outdir) / "wagetaxplans.h", header(plans))


def check_inputs(plan, program_sets, unread, sets):
    """Each input the program sets is read by the plan, or named as unread
    in that year with the reason."""
    for name in sorted(program_sets):
        declared = plan.variables.get(name, ("",))[0] == "input"
        if (plan.year, name) in unread:
            if declared and name in plan.read:
                fail(f"{plan.path.name}: {name} is read, but {Path(sets).name} says it is unread in {plan.year}")
            continue
        if not declared:
            fail(f"{plan.path.name} has no input {name}, which {Path(sets).name} sets")
        if name not in plan.read:
            fail(f"{plan.path.name} never reads its input {name}, which {Path(sets).name} sets")


def write(path, text):
    # Unchanged files keep their time, so that nothing is rebuilt for them.
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


if __name__ == "__main__":
    main()
