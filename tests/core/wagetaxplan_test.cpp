// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the ministry's plans on a small plan: each construct the
// plans use, run with Java's arithmetic; each thing the reader must refuse,
// refused with its line; a run that faults, a fault and not a crash. And
// the real plans' tables, value for value.
#include "statutory/plan/wagetaxplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "rowtag.h"

namespace quotello::plan {
namespace {

// A plan of two inputs, two outputs, an internal, two constants and a
// method; {body} stands in MAIN, on line 16.
constexpr std::string_view kPlan = R"x(<PAP name="Lohnsteuer2099" version="1.0">
  <VARIABLES>
    <!-- Stand: 2099-01-02 03:04 -->
    <INPUTS>
      <INPUT name="RE4" type="BigDecimal" default="BigDecimal.ZERO"/>
      <INPUT name="STKL" type="int" default="1"/>
    </INPUTS>
    <OUTPUTS type="STANDARD"><OUTPUT name="LSTLZZ" type="BigDecimal" default="BigDecimal.ZERO"/>
      <OUTPUT name="K" type="int"/></OUTPUTS>
    <INTERNALS><INTERNAL name="X" type="BigDecimal"/></INTERNALS>
  </VARIABLES>
  <CONSTANTS><CONSTANT name="ZAHL12" type="BigDecimal" value="BigDecimal.valueOf(12)"/>
    <CONSTANT name="TAB" type="BigDecimal[]" value="{BigDecimal.ZERO, BigDecimal.valueOf( 0.4)}"/></CONSTANTS>
  <METHODS>
    <MAIN>
{body}
    </MAIN>
    <METHOD name="MRE4"><EVAL exec="X = RE4.multiply(ZAHL12)"/></METHOD>
  </METHODS>
</PAP>
)x";
constexpr int kBodyLine = 16;

std::string PlanWith(std::string_view body) {
    std::string text(kPlan);
    text.replace(text.find("{body}"), 6, body);
    return text;
}

Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

// The plan run with RE4 and STKL: LSTLZZ.
Decimal RunPlan(const std::string& body, const char* re4, int stkl) {
    // Reading and running share this one call, so an exception from here may come from either
    // step. The body has to get past the reader before its arithmetic is tried.
    const WageTaxPlan plan = ReadWageTaxPlan(PlanWith(body), "Lohnsteuer2099.xml");
    WageTaxPlan::Frame frame = plan.Start();
    // The inputs go into the frame after Start and before Run. The names must be declared in
    // kPlan, as the slots are dereferenced unchecked.
    frame[static_cast<std::size_t>(*plan.Slot("RE4"))] = D(re4);
    // An int variable sits in the frame as a whole Decimal, next to the BigDecimal ones.
    frame[static_cast<std::size_t>(*plan.Slot("STKL"))] = Decimal::Whole(stkl);
    plan.Run(frame);
    return frame[static_cast<std::size_t>(*plan.Slot("LSTLZZ"))];
}

// One row: the body for MAIN, the two inputs, and the LSTLZZ expected after the run. Decimals are
// kept as text, so that no double rounds them on the way in.
struct Construct {
    const char* tag;
    const char* body;
    const char* re4;
    int stkl;
    const char* lstlzz;
};

class PlanConstructs : public testing::TestWithParam<Construct> {};

TEST_P(PlanConstructs, RunAsJavaWould) {
    const Construct& c = GetParam();
    EXPECT_EQ(RunPlan(c.body, c.re4, c.stkl), D(c.lstlzz));
}

// Some rows by number: (101 - 1) * 0.07 is exactly 7, so the digits of new BigDecimal(0.07) count
// as written, where Java would take the double's binary expansion. 1 / 12 = 0.083... goes up to
// 0.09 at two places. -3.7 becomes -3 and -7.9 becomes -7, where a floor would give -4 and -8.
// TAB[1] is the second value, 0.4. The int row has (2 * 7 - 1) / 2 = 13 / 2 = 6. The XML entities
// in the conditions stand for <, > and &&.
INSTANTIATE_TEST_SUITE_P(
    Small, PlanConstructs,
    testing::Values(
        Construct{"add", R"x(<EVAL exec="LSTLZZ = RE4.add(BigDecimal.valueOf(2))"/>)x", "10.5", 1, "12.5"},
        Construct{"subtract_multiply",
                  R"x(<EVAL exec="LSTLZZ = RE4.subtract(BigDecimal.ONE).multiply(new BigDecimal(0.07))"/>)x", "101", 1,
                  "7"},
        Construct{"divide_exactly", R"x(<EVAL exec="LSTLZZ = RE4.divide(ZAHL12)"/>)x", "6", 1, "0.5"},
        Construct{"divide_at_a_scale_up", R"x(<EVAL exec="LSTLZZ = RE4.divide(ZAHL12, 2, BigDecimal.ROUND_UP)"/>)x",
                  "1", 1, "0.09"},
        Construct{"set_scale_down_towards_zero", R"x(<EVAL exec="LSTLZZ = RE4.setScale(0, BigDecimal.ROUND_DOWN)"/>)x",
                  "-3.7", 1, "-3"},
        Construct{"long_value_towards_zero", R"x(<EVAL exec="LSTLZZ = BigDecimal.valueOf(RE4.longValue())"/>)x", "-7.9",
                  1, "-7"},
        Construct{"table", R"x(<EVAL exec="LSTLZZ = TAB[STKL]"/>)x", "0", 1, "0.4"},
        Construct{"executed_method", R"x(<EXECUTE method="MRE4"/><EVAL exec="LSTLZZ = X"/>)x", "2", 1, "24"},
        Construct{"int_arithmetic_divides_towards_zero", R"x(<EVAL exec="K = (STKL * 7 - 1) / 2"/>
                   <EVAL exec="LSTLZZ = BigDecimal.valueOf(K)"/>)x",
                  "0", 2, "6"},
        Construct{"if_then", R"x(<IF expr="STKL &lt; 3 &amp;&amp; RE4.compareTo(BigDecimal.ZERO) == 1">
                   <THEN><EVAL exec="LSTLZZ = BigDecimal.ONE"/></THEN>
                   <ELSE><EVAL exec="LSTLZZ = BigDecimal.TEN"/></ELSE></IF>)x",
                  "1", 2, "1"},
        Construct{"if_else", R"x(<IF expr="STKL &lt; 3 &amp;&amp; RE4.compareTo(BigDecimal.ZERO) == 1">
                   <THEN><EVAL exec="LSTLZZ = BigDecimal.ONE"/></THEN>
                   <ELSE><EVAL exec="LSTLZZ = BigDecimal.TEN"/></ELSE></IF>)x",
                  "1", 3, "10"},
        // 3 and 3.00 are one number, whatever their scales.
        Construct{"equal_at_other_scales", R"x(<IF expr="RE4.compareTo(new BigDecimal(3.00)) == 0">
                   <THEN><EVAL exec="LSTLZZ = BigDecimal.ONE"/></THEN></IF>)x",
                  "3", 1, "1"},
        // A comparison's sign against 0 as well as its equality.
        Construct{"compare_to_at_least_zero", R"x(<IF expr="RE4.compareTo(BigDecimal.ONE) &gt;= 0">
                   <THEN><EVAL exec="LSTLZZ = BigDecimal.ONE"/></THEN></IF>)x",
                  "2", 1, "1"},
        Construct{"not_and_or", R"x(<IF expr="!(STKL == 1) || STKL != 2 &amp;&amp; STKL &gt;= 3">
                   <THEN><EVAL exec="LSTLZZ = BigDecimal.ONE"/></THEN></IF>)x",
                  "0", 4, "1"}),
    RowTag);

// One row: a body the reader must not accept, and a piece of the message it must give. The pieces
// are the reader's own German wording, so a message reworded there has to be reworded here.
struct Refused {
    const char* tag;
    const char* body;
    const char* says;
};

class PlanRefusals : public testing::TestWithParam<Refused> {};

TEST_P(PlanRefusals, NameTheFileAndTheLine) {
    const Refused& r = GetParam();
    try {
        (void)ReadWageTaxPlan(PlanWith(r.body), "Lohnsteuer2099.xml");
        // Reached only when the reader accepts the body. FAIL records the failure and returns, it
        // does not throw, so the handler below is not entered.
        FAIL() << "read";
    } catch (const PlanError& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what.starts_with("Lohnsteuer2099.xml, Zeile " + std::to_string(kBodyLine) + ": ")) << what;
        EXPECT_NE(what.find(r.says), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Small, PlanRefusals,
    testing::Values(
        Refused{"unknown_statement", R"x(<LOOP/>)x", "das unbekannte Element <LOOP>"},
        Refused{"unknown_child_of_if", R"x(<IF expr="STKL == 1"><THEN/><OTHERWISE/></IF>)x",
                "IF hält etwas anderes als THEN"},
        Refused{"big_decimal_of_a_name", R"x(<EVAL exec="X = new BigDecimal(RE4)"/>)x",
                "new BigDecimal mit \u201ERE4\u201C, nicht mit Ziffern"},
        Refused{"unknown_method", R"x(<EVAL exec="X = RE4.round(2)"/>)x", "die unbekannte Methode round"},
        Refused{"known_method_other_arguments", R"x(<EVAL exec="X = RE4.add(RE4, RE4)"/>)x",
                "add mit anderen Argumenten"},
        Refused{"unknown_rounding", R"x(<EVAL exec="X = RE4.setScale(2, BigDecimal.ROUND_HALF_UP)"/>)x",
                "die unbekannte Rundung BigDecimal.ROUND_HALF_UP"},
        Refused{"undeclared_name", R"x(<EVAL exec="X = Y"/>)x", "der unbekannte Name Y"},
        Refused{"assignment_to_an_undeclared_name", R"x(<EVAL exec="Y = X"/>)x", "weist keiner erklärten Variablen zu"},
        Refused{"assignment_to_a_constant", R"x(<EVAL exec="ZAHL12 = X"/>)x", "weist keiner erklärten Variablen zu"},
        Refused{"method_executed_but_not_defined", R"x(<EXECUTE method="MNONE"/>)x",
                "die Methode MNONE wird ausgeführt, ist aber nicht erklärt"},
        Refused{"decimal_in_int_arithmetic", R"x(<EVAL exec="K = STKL + RE4"/>)x", "ist ein BigDecimal"},
        Refused{"decimal_into_an_int", R"x(<EVAL exec="K = RE4"/>)x", "hat nicht den Typ"},
        Refused{"unreadable_syntax", R"x(<EVAL exec="X = RE4 # 2"/>)x", "ist nicht lesbar"},
        Refused{"if_nested_deeper_than_any_plan",
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN><IF expr="STKL == 1"><THEN>)x"
                R"x(<IF expr="STKL == 1"><THEN><EVAL exec="X = RE4"/></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF></THEN></IF>)x"
                R"x(</THEN></IF></THEN></IF></THEN></IF>)x",
                "IF ist tiefer verschachtelt als 32 Ebenen"}),
    RowTag);

// Gives the whole message for tests that build their own text, or "read" if the plan is accepted,
// so that a missing refusal shows up as a plain mismatch.
std::string Refusal(const std::string& text) {
    try {
        (void)ReadWageTaxPlan(text, "Lohnsteuer2099.xml");
    } catch (const PlanError& e) {
        return e.what();
    }
    return "read";
}

// The suite shares only its name with the class above: TEST uses no fixture, and the parameterised
// rows run under Small/PlanRefusals.
TEST(PlanRefusals, APlanThatCallsItselfNeverRuns) {
    std::string text = PlanWith(R"x(<EXECUTE method="MRE4"/>)x");
    text.replace(text.find(R"x(<EVAL exec="X = RE4.multiply(ZAHL12)"/>)x"), 39, R"x(<EXECUTE method="MRE4"/>)x");
    EXPECT_EQ(Refusal(text), "Lohnsteuer2099.xml, Zeile 18: die Methode MRE4 ruft sich selbst auf");
}

TEST(PlanRefusals, DeepNestingIsRefusedNotAStackOverflow) {
    // An expression of a thousand brackets, and elements nested a hundred
    // thousand deep: both far beyond any plan.
    const std::string brackets = std::string(1000, '(') + "RE4" + std::string(1000, ')');
    EXPECT_NE(Refusal(PlanWith(R"x(<EVAL exec="X = )x" + brackets + R"x("/>)x")).find("tiefer verschachtelt als 64"),
              std::string::npos);
    // The elements are closed again to keep the XML well formed, so that their depth is what gets
    // refused.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<IF expr=\"STKL == 1\"><THEN>";
    for (int i = 0; i < 100000; ++i) deep += "</THEN></IF>";
    EXPECT_NE(Refusal(PlanWith(deep)).find("Zeile 16: IF ist tiefer verschachtelt als 32"), std::string::npos);
}

TEST(PlanRefusals, ATruncatedFileSaysWhereItEnds) {
    const std::string text = PlanWith("");
    const std::string cut = text.substr(0, text.find("<METHOD name"));
    EXPECT_TRUE(Refusal(cut).starts_with("Lohnsteuer2099.xml, Zeile 18: das XML ist nicht lesbar")) << Refusal(cut);
}

TEST(PlanRuns, AFaultIsAPlanFault) {
    // Beyond 128 bits, a division by zero, an index beyond its table.
    const auto faults = [](const char* body, const char* re4, int stkl) {
        EXPECT_THROW((void)RunPlan(body, re4, stkl), PlanFault) << body;
    };
    // RE4 is 10^11 and the chain makes its fifth power. The second product, 10^33, still fits; the
    // third, 10^44, is past 2^128, about 3.4 * 10^38.
    faults(R"x(<EVAL exec="X = RE4.multiply(RE4).multiply(RE4).multiply(RE4).multiply(RE4)"/>)x", "100000000000", 1);
    faults(R"x(<EVAL exec="X = RE4.divide(BigDecimal.ZERO)"/>)x", "1", 1);
    // 1 / 3 has no finite decimal form. A divide without a scale has to be exact, as in Java, so
    // this faults instead of rounding.
    faults(R"x(<EVAL exec="X = BigDecimal.ONE.divide(new BigDecimal(3))"/>)x", "1", 1);
    // TAB holds two values, at 0 and 1, so 2 is the first index beyond it.
    faults(R"x(<EVAL exec="X = TAB[STKL]"/>)x", "0", 2);
}

// The stand is written only in an XML comment of kPlan, so the reader has to look into comments
// and may not just skip them.
TEST(PlanReads, ItsStandAndYear) {
    const WageTaxPlan plan = ReadWageTaxPlan(PlanWith(""), "Lohnsteuer2099.xml");
    EXPECT_EQ(plan.year(), 2099);
    EXPECT_EQ(plan.stand(), "2099-01-02 03:04");
}

// A file that can't be opened yields an empty string and no error here.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every table of the real plans with as many values as the plan lists:
// the pension tables feed no setting, so no case would miss one.
TEST(RealPlans, EveryTableHoldsEveryValue) {
    for (const char* year : {"2025", "2026"}) {
        const std::string path = std::string(QUOTELLO_YEARS_SOURCE) + "/" + year + "/Lohnsteuer" + year + ".xml";
        const std::string text = ReadText(path);
        const WageTaxPlan plan = ReadWageTaxPlan(text, path);
        // Matches the attributes in just this order and spacing. The values run up to the first
        // closing brace and may span lines, since [^}] takes line breaks too.
        const std::regex table(R"re(<CONSTANT name="(\w+)" type="BigDecimal\[\]" value="\{([^}]*)\}")re");
        int tables = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), table); m != std::sregex_iterator(); ++m) {
            const std::string values = (*m)[2];
            // Counts commas plus one: TAB in kPlan, with one comma, would give 2. This holds as
            // long as no value contains a comma itself and no table is empty.
            const auto listed = static_cast<std::size_t>(std::count(values.begin(), values.end(), ',') + 1);
            EXPECT_EQ(plan.TableSize((*m)[1].str()), listed) << year << " " << (*m)[1];
            ++tables;
        }
        // Guards the loop itself: if the pattern matched nothing, no size would be compared and
        // the test would pass unnoticed. A plan with another number of tables needs this figure
        // changed.
        EXPECT_EQ(tables, 5) << year;
    }
}

}  // namespace
}  // namespace quotello::plan
