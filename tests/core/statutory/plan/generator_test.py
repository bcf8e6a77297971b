#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The wage tax plan's generator on small plans: each construct the
ministry's plans use, turned into C++; and each thing it must refuse,
refused with the file and line named.

Usage: generator_test.py PATH-TO-generate.py
"""
import importlib.util
import re
import sys
import tempfile
import unittest
from pathlib import Path

spec = importlib.util.spec_from_file_location("generate", sys.argv.pop(1))
generate = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generate)

# A plan of one input, one output, one internal, two constants and two
# methods; {body} goes into MAIN, on line 14.
PLAN = """<PAP name="Lohnsteuer2099" version="1.0">
  <VARIABLES>
    <INPUTS>
      <INPUT name="RE4" type="BigDecimal" default="BigDecimal.ZERO"/>
      <INPUT name="STKL" type="int" default="1"/>
    </INPUTS>
    <OUTPUTS type="STANDARD"><OUTPUT name="LSTLZZ" type="BigDecimal" default="BigDecimal.ZERO"/></OUTPUTS>
    <INTERNALS><INTERNAL name="X" type="BigDecimal"/></INTERNALS>
  </VARIABLES>
  <CONSTANTS><CONSTANT name="ZAHL12" type="BigDecimal" value="BigDecimal.valueOf(12)"/>
    <CONSTANT name="TAB" type="BigDecimal[]" value="{BigDecimal.ZERO, BigDecimal.valueOf( 0.4)}"/></CONSTANTS>
  <METHODS>
    <MAIN><EXECUTE method="MRE4"/>
{body}
    </MAIN>
    <METHOD name="MRE4"><EVAL exec="X = RE4.multiply(ZAHL12)"/></METHOD>
  </METHODS>
</PAP>
"""
BODY_LINE = 14


def plan(body="", sets="in.RE4 = x;"):
    """The small plan with `body` in MAIN, read and turned into C++ as the
    build does, with `sets` as the program's source: the C++, or the
    generator's refusal."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "Lohnsteuer2099.xml"
        path.write_text(PLAN.replace("{body}", body))
        try:
            p = generate.Plan(path)
            generate.check_inputs(p, set(re.findall(r"\bin\.(\w+)\s*=[^=]", sets)),
                                  {(int(y), n) for y, n in re.findall(r"unread in (\d{4}): (\w+)", sets)},
                                  "statutory.cpp")
            return p.cpp("digest")
        except SystemExit as refusal:
            return f"REFUSED {refusal.code}"


class Constructs(unittest.TestCase):
    """Each construct as the plans write it, and the C++ it becomes."""

    def expect(self, body, code):
        out = plan(body)
        self.assertNotIn("REFUSED", out)
        self.assertIn(code, out)

    def test_arithmetic_methods(self):
        self.expect('<EVAL exec="LSTLZZ = X.add(RE4).subtract(ZAHL12).multiply(RE4).divide(ZAHL12)"/>',
                    "LSTLZZ = X.add(RE4).subtract(ZAHL12).multiply(RE4).divide(ZAHL12);")

    def test_division_and_scale_with_rounding(self):
        self.expect('<EVAL exec="X = RE4.divide(ZAHL12, 2, BigDecimal.ROUND_DOWN).setScale(0, BigDecimal.ROUND_UP)"/>',
                    "X = RE4.divide(ZAHL12, 2, ROUND_DOWN).setScale(0, ROUND_UP);")

    def test_literals_keep_the_plans_digits(self):
        self.expect('<EVAL exec="X = BigDecimal.valueOf(0.07).add(new BigDecimal(7)).add(BigDecimal.ONE)"/>',
                    'X = Lit("0.07").add(Lit("7")).add(Lit("1"));')

    def test_value_of_a_variable_and_whole_values(self):
        self.expect('<EVAL exec="X = BigDecimal.valueOf(RE4.longValue())"/>', "X = valueOf(RE4.longValue());")

    def test_table_lookup(self):
        self.expect('<EVAL exec="X = TAB[STKL - 1]"/>', "X = TAB[STKL - 1];")

    def test_if_then_else_with_comparisons(self):
        out = plan('<IF expr="RE4.compareTo(ZAHL12) == 1 &amp;&amp; STKL &lt; 6">'
                   '<THEN><EVAL exec="X = RE4"/></THEN><ELSE><EVAL exec="X = BigDecimal.ZERO"/></ELSE></IF>')
        self.assertIn("if (RE4.compareTo(ZAHL12) == 1 && STKL < 6) {", out)
        self.assertIn('} else {\n            X = Lit("0");', out)

    def test_executed_method(self):
        self.assertIn("MRE4();", plan())


class Refusals(unittest.TestCase):
    """What the generator does not know fails the build, saying where."""

    def expect(self, body, why, line=BODY_LINE, sets="in.RE4 = x;"):
        out = plan(body, sets)
        self.assertTrue(out.startswith("REFUSED"), out[:200])
        self.assertIn(why, out)
        if line:
            self.assertIn(f"Lohnsteuer2099.xml:{line}:", out)

    def test_unknown_child_of_if(self):
        self.expect('<IF expr="STKL == 1"><THEN/><OTHERWISE><EVAL exec="X = RE4"/></OTHERWISE></IF>',
                    "IF holds ['THEN', 'OTHERWISE']")

    def test_big_decimal_of_a_name(self):
        self.expect('<EVAL exec="X = new BigDecimal(RE4)"/>', "new BigDecimal of 'RE4', not of digits")

    def test_unknown_method(self):
        self.expect('<EVAL exec="X = RE4.pow(2)"/>', "the unknown method pow")

    def test_known_method_with_other_arguments(self):
        self.expect('<EVAL exec="X = RE4.setScale(2)"/>', "setScale with 1 arguments")

    def test_unknown_rounding(self):
        self.expect('<EVAL exec="X = RE4.setScale(2, BigDecimal.ROUND_HALF_UP)"/>', "BigDecimal.ROUND_HALF_UP")

    def test_undeclared_name(self):
        self.expect('<EVAL exec="X = RE5"/>', "the undeclared name RE5")

    def test_assignment_to_an_undeclared_name(self):
        self.expect('<EVAL exec="Y = RE4"/>', "assigns nothing declared")

    def test_method_executed_but_not_defined(self):
        self.expect('<EXECUTE method="MNEU"/>', "the method MNEU is executed but not defined")

    def test_unknown_statement(self):
        self.expect('<WHILE expr="STKL == 1"/>', "no rule for <WHILE>")

    def test_unreadable_syntax(self):
        self.expect('<EVAL exec="X = RE4 ? ZAHL12 : RE4"/>', "cannot read")

    def test_input_the_program_sets_but_the_plan_does_not_read(self):
        self.expect("", "never reads its input STKL", line=None, sets="in.STKL = 1;")

    def test_input_the_program_sets_but_the_plan_lacks(self):
        self.expect("", "has no input PKPVAGZ", line=None, sets="in.PKPVAGZ = x;")

    def test_input_said_unread_that_is_read(self):
        self.expect("", "RE4 is read", line=None, sets="in.RE4 = x; // unread in 2099: RE4")

    def test_input_said_unread_in_that_year_passes(self):
        self.assertNotIn("REFUSED", plan("", "in.PKPVAGZ = x; // unread in 2099: PKPVAGZ"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
