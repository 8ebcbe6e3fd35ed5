/*
 * Runs small script programs from a temporary folder and checks what they do to the variables,
 * objects and functions of their Environment. Each run() call writes the text to a file, builds a
 * new Program on the shared environment and returns the failure message, or an empty string.
 * Offered functions call back into the program while it is running, which is how nested files,
 * compiled expressions and access to script variables are tested. The last test checks syntax
 * without running anything.
 */
#include "platform/script/program.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <thread>

namespace pdvex {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;
using Arguments = const ScriptArguments&;

// Names are compared in lower case only, although the scripts write CAPTION and Caption, so they
// must arrive already lowered. Returning false from set() makes the script fail at that line.
struct Button : ScriptObject {
    ScriptValue get(const QString& name) override { return name == "caption" ? caption : ScriptValue(); }
    bool set(const QString& name, const ScriptValue& value) override {
        if (name == "caption")
            caption = value.text();
        return name == "caption";
    }
    QString caption = "存檔";
};

class Programs : public testing::Test {
protected:
    // The file is closed on return, before the caller runs it. A second call with the same name
    // replaces the text.
    QString write(const QByteArray& text, const QString& name = "a.prg") {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }
    /// The message of the program's failure without the folder, or nothing.
    std::string run(const QByteArray& text) {
        try {
            // The program is replaced but the environment stays, so variables carry over from one
            // run to the next. The program is kept afterwards, and offered functions can reach it
            // during the run.
            program.emplace(environment).run(write(text));
            return {};
        } catch (const ScriptError& error) {
            return error.message().remove(folder.path() + '/').toStdString();
        }
    }
    // The variable must exist, as the result of find is dereferenced unchecked.
    Value variable(const QString& name) { return *environment.variables.find(name); }

    QTemporaryDir folder;
    Environment environment;
    std::optional<Program> program;
};

TEST_F(Programs, SeeAndChangeVariablesAndObjectsWhateverTheCase) {
    const auto button = std::make_shared<Button>();
    environment.variables = {{"cName", "甲"}, {"nQty", 0.1_d}, {"dDue", QDate(2024, 2, 28)}};
    environment.offer("ooKey", button).offer("Pair", [](Arguments a) { return ScriptList{a[0], a[1]}; });

    // The text starts with a UTF-8 byte order mark, which must be skipped. 0.1 + 0.2 gives exactly
    // 0.3, and 28 February 2024 plus two days is 1 March, as it is a leap year. The return ends
    // the program before cName changes.
    EXPECT_EQ(run("\xEF\xBB\xBF"
                  R"(own = {items: PAIR(ookey, 2)};
                     OWN.items[0].CAPTION = ooKey.Caption + CNAME;
                     nqty += 0.2;
                     DDUE = dDue.addDays(Math.max(1, own.items[1]));
                     if (typeof nothing == "undefined") return;
                     cName = "not reached";)"),
              "");

    EXPECT_EQ(button->caption, "存檔甲");
    EXPECT_EQ(variable("nQty"), Value(0.3_d));
    EXPECT_EQ(variable("dDue"), Value(QDate(2024, 3, 1)));
    EXPECT_EQ(variable("cName"), Value("甲"));
    // A name the script makes up for itself does not leak into the environment.
    EXPECT_EQ(environment.variables.find("own"), nullptr);
}

TEST_F(Programs, FailureNamesFileAndLineAndKeepsEarlierChanges) {
    environment.variables.set("n", 0);
    environment.offer("button", std::make_shared<Button>());
    environment.offer("refuse", [](Arguments) { throw Error("不行"); });
    // Runs a second file inside the program that is already running; the failure must name that
    // file and its line, not the caller's.
    environment.offer("inner", [&](Arguments) { program->run(write("\n\n\nrefuse()", "inner.prg")); });

    const std::pair<const char*, const char*> cases[] = {
        {"n = 7;\nnosuch();", "a.prg 第 2 行: 找不到 nosuch"},
        {"function f() {\n\n refuse(); }\nf();", "a.prg 第 3 行: 不行"},
        {"\nbutton.colour = 1;", "a.prg 第 2 行: 無法設定 colour"},
        {"\nn = 1 / 0;", "a.prg 第 2 行: 計算結果不是數字"},
        {"n = 8;\nif (n {", "a.prg 第 2 行: SyntaxError"},
        {"inner();", "inner.prg 第 4 行: 不行"},
        {"throw '停止';", "a.prg: 停止"},
        {"function f() { f(); }\nf();", "a.prg 第 1 行: RangeError"},
        {"var a = []; a.push(a); refuse(a);", "a.prg 第 1 行: 資料層次過深"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(run(text), StartsWith(message));
    // The first program set 7 before it failed. The division by zero stored nothing, and the one
    // with the syntax error never ran its n = 8.
    EXPECT_EQ(variable("n"), Value(7));
    // A script can catch the error of an offered function, and then sees the bare message without
    // file and line.
    EXPECT_EQ(run("try { refuse(); } catch (error) { n = error.message; }"), "");
    EXPECT_EQ(variable("n"), Value("不行"));
    EXPECT_THROW(runProgram(folder.filePath("missing.prg"), environment), ScriptError);
}

TEST_F(Programs, OfferedFunctionsReachWhatTheCallerDeclared) {
    environment.variables.set("result", "");
    environment.offer("engine", [&](Arguments) {
        // Compiled expressions see var, let, const and undeclared names alike, whatever their
        // case.
        EXPECT_EQ(program->compile("plain + BYVAR + bylet + byconst")(), Value("abcd"));
        EXPECT_TRUE(program->get("absent").isUndefined());
        // "made" is not declared by the script, so setting it creates it.
        for (const char* name : {"plain", "byvar", "bylet", "made"})
            program->set(name, "-");
        program->run(write("BYLET += 'hook';", "hook.prg"));
        // Twice is declared after the call in the script but is hoisted, so it can already be
        // called here.
        return (*program->get("TWICE").asFunction())(ScriptArguments({21}));
    });

    EXPECT_EQ(run(R"(Plain = "a"; var byVar = "b"; let byLet = "c"; const byConst = "d"; // absent
                     result = [engine(), Plain, byVar, byLet, byConst, made].join();
                     function Twice(n) { return 2 * n; })"),
              "");
    // engine() is the first element of the array, so the later ones read what it changed: byLet
    // was set to - and then extended by the hook file, while byConst was left alone.
    EXPECT_EQ(variable("result"), Value("42,-,-,-hook,d,-"));
}

TEST_F(Programs, OfferedFunctionsCanFillTheArraysTheyAreGiven) {
    environment.variables.set("result", "");
    environment.offer("halves", [](Arguments a) {
        const QStringList halves = a[0].text().split('-');
        // Writes into the script's own array from its start; elements beyond the two given stay as
        // they are.
        a.fill(1, {halves.value(0), halves.value(1)});
        return true;
    });

    EXPECT_EQ(run(R"(const parts = new Array(4);
                     parts[3] = "kept";
                     result = [halves("甲-乙", parts), parts.join("|"), parts.length].join();)"),
              "");
    // Index 2 was never filled and joins as an empty string, index 3 keeps its value and the
    // length remains 4.
    EXPECT_EQ(variable("result"), Value("true,甲|乙||kept,4"));
    EXPECT_EQ(run("\nhalves('a-b', 'not an array');"), "a.prg 第 2 行: 第 2 個參數須為陣列");
}

TEST_F(Programs, EndlessOnesAreStoppedButWaitingDoesNotCount) {
    int asked = 0;
    environment.patience = 250ms;
    // Says yes to the first question and no from the second on.
    environment.askToGoOn = [&] { return ++asked < 2; };
    environment.offer("box", [](Arguments) { std::this_thread::sleep_for(600ms); });

    // The box sleeps for more than twice the patience, yet nobody is asked, because time spent in
    // an offered function is not counted.
    EXPECT_EQ(run("box(); trim('');"), "");
    EXPECT_EQ(asked, 0);
    // The catch inside the loop must not swallow the interruption, or the program would go on for
    // ever.
    EXPECT_EQ(run("for (;;) try { trim(''); } catch (error) {}"), "a.prg: 執行過久,已中斷");
    EXPECT_EQ(asked, 2);
    // This loop calls nothing, so it has to be interrupted from outside the script. asked is
    // already 2, so the first answer is no.
    EXPECT_EQ(run("while (true) {}"), "a.prg: 執行過久,已中斷");
}

TEST(SyntaxCheck, GivesTheLineAndRunsNothing) {
    const std::pair<const char*, int> cases[] = {
        {"while (true) {}\nreturn; // fine", 0},
        {"a = 1;\nb = ;\nc = 3;", 2},
        {"a = 1;\nif (a) {\n  b = 2;\n", 3},
        {"a = '未完;\nb = 2;", 1},
        {"}; }); while (true) {} (function () { {", 0},
    };
    for (const auto& [text, line] : cases) {
        const auto error = checkSyntax(text, "a.prg");
        EXPECT_EQ(error ? error->line() : 0, line) << text;
    }
}

} // namespace
} // namespace pdvex
