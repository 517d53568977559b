/*
 * Checks the validators for typed text, unsigned 32 bit numbers and dates. Each test creates a
 * ScriptedMsgBoxPresenter, which records the description of a message box and gives a queued
 * answer in place of a user. Accepted input must leave that record empty; refused input must add
 * exactly one box, whose title, text or size is then compared.
 */
#include "dialogs/InputValidation.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/CDate.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <string>

using platform::MsgBoxForm;

TEST(InputValidation, TextMustNotBeEmptyUnlessAllowed)
{
    ScriptedMsgBoxPresenter presenter;
    EXPECT_TRUE(validateTextInput("Termin", false));
    EXPECT_TRUE(validateTextInput("", true));
    EXPECT_TRUE(presenter.shown().empty());

    // The answer given to the box does not turn the refusal into an acceptance.
    presenter.queueAnswer(6);
    EXPECT_FALSE(validateTextInput("", false));
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, "  Kein Text eingegeben!");
    EXPECT_EQ(box.text, "Sie haben keinen Text eingegeben!\n\nBitte versuchen Sie es noch einmal.");
    EXPECT_EQ(box.width, 640);
    EXPECT_EQ(box.height, 427);
    EXPECT_TRUE(box.canClose);
    EXPECT_EQ(box.buttons.size(), 2u);
}

TEST(InputValidation, Uint32NumbersUpToTheirLimit)
{
    struct Case {
        const char* text;
        bool accepted;
        unsigned value;
    };
    const Case cases[] = {
        {"", true, 0},
        {"0", true, 0},
        {"0000000042", true, 42},
        {"4294967295", true, 4294967295u},
        {"4294967296", false, 7},   // ten digits above 32 bits are refused, not wrapped
        {"9999999999", false, 7},
        {"12345678901", false, 7},  // eleven digits
        {"12a", false, 7},
        {"-1", false, 7},
        {" 1", false, 7},
        {"1.5", false, 7},
    };
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter presenter;
        // The start value 7 shows who wrote: refused input must leave it alone, while the empty
        // text, which is accepted, must replace it with 0.
        unsigned value = 7;
        EXPECT_EQ(validateUint32Input(c.text, value), c.accepted) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        ASSERT_EQ(presenter.shown().size(), c.accepted ? 0u : 1u) << c.text;
        if (!c.accepted) {
            const platform::MsgBoxDesc& box = presenter.shown()[0];
            EXPECT_EQ(box.form, MsgBoxForm::Plain);
            EXPECT_EQ(box.title, theStringMgr().getStr(326));
            EXPECT_EQ(box.text, "Es wurde keine 32 Bit unsigned Integer Zahl eingegeben\n"
                                "Bitte wiederholen Sie die Eingabe und geben Sie\n"
                                "eine Zahl im Bereich 0...4294967295 ein!\n");
        }
    }
}

TEST(InputValidation, TypedDateMustBeADate)
{
    ScriptedMsgBoxPresenter presenter;
    EXPECT_TRUE(validateDateInput(CDate(1, 2, 2024), false));
    EXPECT_TRUE(validateDateInput(nullDate, true)) << "a calendar without a selection may stay empty";
    EXPECT_TRUE(presenter.shown().empty());

    presenter.queueAnswer(6);
    EXPECT_FALSE(validateDateInput(nullDate, false));
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, theStringMgr().getStr(326));
    EXPECT_EQ(box.width, 695);
    EXPECT_EQ(box.height, 480);
    // Only the opening line is fixed here: substr cuts the box text to the length of the expected
    // line, so whatever follows may change freely.
    const std::string firstLine("Bitte füllen Sie das Datums-Eingabefeld aus bzw. füllen Sie es korrekt aus!\n"_w1252);
    EXPECT_EQ(box.text.substr(0, firstLine.size()), firstLine);
}
