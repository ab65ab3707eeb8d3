/*
 * Tests the Caldra editor through a real processor: a fixture creates both and addresses the
 * editor's children by the index order in which its constructor adds them. The tests cover the
 * rendered colours at chosen pixels, the placement and colour of text, each control's bounds and
 * settings, and the link between controls and parameters in both directions. They also cover edits
 * by dragging, typing and clicking, LookAnaloque's toggle drawing on its own, preset dialogs that
 * are closed along with the editor or confirmed, and the help and donate buttons. Colours and
 * points are exact pixel values, so any change to the layout or the look means updating these
 * tables.
 */
#include <CaldraAudioProcessorEditor.h>
#include <CaldraParameters.h>
#include <LookAnaloque.h>

#include <shell/BuildSettings.h>
#include <shell/BypassParameter.h>
#include <support/AudioMeasurement.h>
#include <support/EditorTesting.h>
#include <support/FileDialogDriving.h>
#include <support/PixelChecks.h>
#include <support/PluginHost.h>
#include <support/StandInBrowser.h>
#include <support/TestEnvironment.h>

#include <gtest/gtest.h>

using namespace quorvane::test;

namespace
{
// The editor's children in the order its constructor adds them.
enum Child
{
    // The values are child indices passed to getChildComponent, so changing the order in which the
    // constructor adds children breaks every test that uses them.
    bypass, donate, help, savePresetChild, loadPresetChild, highPass,
    lfFreq, lfGain, mfFreq, mfGain, hfFreq, hfGain, hfShelf, drive,
    numChildren
};

// Exact ARGB values that the editor's paint and its look must produce at the tested pixels.
const juce::Colour background (0xff212f3d), headerBar (0xff17202a), columnLine (0xff141c24);
const juce::Colour knobBody (0xff0f171f), knobRing (0xff505a64), innerDisc (0xff232d37), pointer (0xfff5f5f5);
const juce::Colour toggleOn (0xff00a8cc), toggleOff (0xff323c46);

struct CaldraEditor : testing::Test
{
    CaldraAudioProcessor processor;
    // Members are destroyed in reverse order, so the editor is always deleted before the processor
    // it belongs to.
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() };

    // getChildComponent returns null for an index out of range, and this dereference would then
    // crash; the tests that depend on the layout check numChildren first.
    juce::Component& child (Child index) const { return *editor->getChildComponent (index); }
    // A reference dynamic_cast throws std::bad_cast when the child isn't of that type, which fails
    // the test.
    juce::Slider& knob (Child index) const { return dynamic_cast<juce::Slider&> (child (index)); }
    juce::Button& button (Child index) const { return dynamic_cast<juce::Button&> (child (index)); }

    // An ID the tree doesn't have yields a null pointer here, which this dereferences.
    juce::RangedAudioParameter& parameter (const char* id) const { return *processor.apvts.getParameter (id); }

    void reopen()
    {
        // The old editor goes first because createEditorIfNeeded would otherwise return the editor
        // that already exists.
        editor.reset();
        editor.reset (processor.createEditorIfNeeded());
    }
};

// The pixel of an area that lies furthest from the paper colour.
juce::Colour strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour paper)
{
    // Starts at the paper colour with distance 0, so an area of pure paper returns the paper
    // colour; on a tie the first pixel in row order is kept.
    auto best = paper;
    auto bestDistance = 0;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = pixelAt (image, x, y);
            // Sum of the absolute RGB differences, with alpha ignored; white on headerBar, for
            // example, scores 232 + 223 + 213 = 668.
            const auto distance = std::abs (c.getRed() - paper.getRed()) + std::abs (c.getGreen() - paper.getGreen())
                                + std::abs (c.getBlue() - paper.getBlue());

            if (distance > bestDistance)
            {
                best = c;
                bestDistance = distance;
            }
        }

    return best;
}
} // namespace

TEST_F (CaldraEditor, PaintsItsColoursWhereTheyBelong)
{
    // Each case below tests a point of the whole editor, which is only meaningful while the layout
    // has all its children.
    ASSERT_EQ (editor->getNumChildComponents(), numChildren);

    // lfGainSlider's knob is 85 × 77 above its value box: centre (87.5, 218.5),
    // radius 34 (ring 33..35), inner disc radius 28.9, pointer 5.8..28.9 from the
    // centre. The drive knob is 95 × 97: centre (512.5, 163.5), radius 43.
    // Pointer points lie 17 pixels out at 216° (minimum), 0° and 144° (maximum).
    const juce::Point<int> lfMin (77, 232), lfMid (87, 201), lfMax (97, 232);

    struct Case
    {
        const char* what;
        float lfGainDb;
        bool bypassOn;
        juce::Point<int> point;
        juce::Colour expected;
    };

    const Case cases[] {
        { "background, right", 0, false, { 590, 200 }, background },
        { "background, footer", 0, false, { 580, 380 }, background },
        { "background, below the high-pass toggle", 0, false, { 100, 340 }, background },
        { "header bar, top left", 0, false, { 2, 2 }, headerBar },
        { "header bar, between the buttons", 0, false, { 375, 20 }, headerBar },
        { "header bar, last row", 0, false, { 597, 39 }, headerBar },
        { "first column line", 0, false, { 150, 200 }, columnLine },
        { "second column line", 0, false, { 295, 100 }, columnLine },
        { "third column line", 0, false, { 440, 300 }, columnLine },
        { "first column line, top", 0, false, { 150, 40 }, columnLine },
        { "first column line, bottom", 0, false, { 150, 349 }, columnLine },
        { "below the first column line", 0, false, { 150, 351 }, background },
        { "beside the first column line", 0, false, { 151, 200 }, background },
        { "beside the third column line", 0, false, { 439, 300 }, background },
        { "knob body", 0, false, { 87, 187 }, knobBody },
        { "knob ring", 0, false, { 53, 218 }, knobRing },
        { "knob ring, right", 0, false, { 121, 218 }, knobRing },
        { "knob inner disc", 0, false, { 87, 218 }, innerDisc },
        { "outside the knob", 0, false, { 49, 184 }, background },
        { "pointer at the minimum", -12, false, lfMin, pointer },
        { "no pointer up at the minimum", -12, false, lfMid, innerDisc },
        { "no pointer right at the minimum", -12, false, lfMax, innerDisc },
        { "pointer in the middle", 0, false, lfMid, pointer },
        { "no pointer left in the middle", 0, false, lfMin, innerDisc },
        { "no pointer right in the middle", 0, false, lfMax, innerDisc },
        { "pointer at the maximum", 12, false, lfMax, pointer },
        { "no pointer left at the maximum", 12, false, lfMin, innerDisc },
        { "no pointer up at the maximum", 12, false, lfMid, innerDisc },
        { "drive knob body", 0, false, { 512, 123 }, knobBody },
        { "drive knob ring", 0, false, { 469, 163 }, knobRing },
        { "drive knob inner disc", 0, false, { 512, 163 }, innerDisc },
        { "drive pointer at its minimum", 0, false, { 500, 179 }, pointer },
        { "bypass box off", 0, false, { 415, 20 }, toggleOff },
        { "bypass box on", 0, true, { 415, 20 }, toggleOn },
        { "bypass box on, near its corner", 0, true, { 404, 12 }, toggleOn },
        { "high-pass box off", 0, false, { 40, 297 }, toggleOff },
        { "shelf box off", 0, false, { 320, 297 }, toggleOff },
    };

    for (const auto& c : cases)
    {
        // lfGain runs from −12 to +12 dB, so −12, 0 and 12 put the pointer at its minimum, middle
        // and maximum.
        setParameter (processor, caldra::ids::lfGain, c.lfGainDb);
        // Both parameters are set in every case, so no case inherits the state left by the one
        // before it.
        setParameter (processor, quorvane::bypassParameterId, c.bypassOn ? 1.0f : 0.0f);
        // The editor is rendered again after each change, so the pixel reflects the parameters
        // just set.
        expectPixel (renderComponent (*editor), c.point, c.expected, c.what);
    }
}

TEST_F (CaldraEditor, PaintsItsTextsInTheirRectanglesAndColours)
{
    const auto image = renderComponent (*editor);
    // The picture is written to a file so the build keeps a copy.
    EXPECT_TRUE (saveScreenshot (image, "caldra-editor").existsAsFile()) << "the build keeps the editor's picture";

    struct Case
    {
        const char* what;
        juce::Rectangle<int> rectangle;
        juce::Colour paper, colour;
        int strongestTolerance;
    };

    // Glyph edges are anti-aliased, so the strongest pixel of a thin font may
    // miss its colour by a few steps; the bold title has fully covered pixels.
    const Case cases[] {
        { "title", { 20, 10, 120, 20 }, headerBar, juce::Colours::white, 0 },
        { "LOW BAND", { 52, 55, 100, 20 }, background, juce::Colour (0xffafbecd), 8 },
        { "MID BAND", { 195, 55, 100, 20 }, background, juce::Colour (0xffafbecd), 8 },
        { "HIGH BAND", { 335, 55, 100, 20 }, background, juce::Colour (0xffafbecd), 8 },
        { "TRANS DRIVE", { 470, 55, 100, 20 }, background, juce::Colour (0xffafbecd), 8 },
        { "maker's web address", { 20, 365, 200, 20 }, background, juce::Colour (0xff00a8cc), 8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The search extends 4 pixels past the rectangle, so ink that spills over its edge is
        // found and fails the containment check; columnLine is listed with the paper so a column
        // line crossing the area isn't taken for text.
        const auto ink = inkBounds (image, c.rectangle.expanded (4), { c.paper, columnLine });

        ASSERT_FALSE (ink.isEmpty());
        EXPECT_TRUE (c.rectangle.contains (ink)) << ink.toString();
        // Left-justified means the ink begins within 3 pixels of the rectangle's left edge.
        EXPECT_LE (ink.getX() - c.rectangle.getX(), 3) << "left-justified";
        EXPECT_NEAR (ink.getCentreY(), c.rectangle.getCentreY(), 3) << "vertically centred";

        // The colour is taken from the rectangle itself, not from the wider search area.
        const auto strongest = strongestInk (image, c.rectangle, c.paper);
        EXPECT_NEAR (strongest.getRed(), c.colour.getRed(), c.strongestTolerance) << hex (strongest);
        EXPECT_NEAR (strongest.getGreen(), c.colour.getGreen(), c.strongestTolerance) << hex (strongest);
        EXPECT_NEAR (strongest.getBlue(), c.colour.getBlue(), c.strongestTolerance) << hex (strongest);
    }
}

TEST_F (CaldraEditor, PlacesAndConfiguresEveryControl)
{
    // A fixed 600 × 390 editor that the host can't resize.
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 600, 390));
    EXPECT_FALSE (editor->isResizable());
    ASSERT_EQ (editor->getNumChildComponents(), numChildren);

    struct Case
    {
        Child child;
        const char* text;          // a button's text; null for a knob
        juce::Rectangle<int> bounds;
        bool analogue;             // drawn by LookAnaloque
    };

    const Case cases[] {
        { bypass, "BYPASS", { 400, 8, 75, 24 }, true },
        { donate, "Donate", { 490, 8, 65, 24 }, false },
        { help, "?", { 565, 8, 25, 24 }, false },
        { savePresetChild, "Save Preset", { 260, 8, 90, 24 }, false },
        { loadPresetChild, "Load Preset", { 160, 8, 90, 24 }, false },
        { highPass, "HP IN (40Hz)", { 25, 285, 115, 24 }, true },
        { lfFreq, nullptr, { 45, 80, 85, 95 }, true },
        { lfGain, nullptr, { 45, 180, 85, 95 }, true },
        { mfFreq, nullptr, { 180, 80, 85, 105 }, true },
        { mfGain, nullptr, { 180, 195, 85, 105 }, true },
        { hfFreq, nullptr, { 320, 80, 85, 95 }, true },
        { hfGain, nullptr, { 320, 180, 85, 95 }, true },
        { hfShelf, "HF SHELF MODE", { 305, 285, 125, 24 }, true },
        { drive, nullptr, { 465, 115, 95, 115 }, true },
    };

    for (const auto& c : cases)
    {
        auto& control = child (c.child);
        // Knobs have no text, so the trace names them by their enum number.
        SCOPED_TRACE (c.text != nullptr ? c.text : "knob " + std::to_string (c.child));

        EXPECT_EQ (control.getBounds(), c.bounds);
        EXPECT_TRUE (control.isVisible());
        // Controls are left unnamed.
        EXPECT_TRUE (control.getName().isEmpty());
        EXPECT_EQ (dynamic_cast<LookAnaloque*> (&control.getLookAndFeel()) != nullptr, c.analogue);

        if (c.text != nullptr)
        {
            EXPECT_EQ (button (c.child).getButtonText(), c.text);
            EXPECT_EQ (dynamic_cast<juce::ToggleButton*> (&control) != nullptr, c.analogue) << "toggle or text button";
            continue;
        }

        auto& slider = knob (c.child);
        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_TRUE (slider.isTextBoxEditable());
        // 1.2π is 216° and 2.8π is 504°, which is 144° after one turn: a 288° sweep that matches
        // the pointer points of the pixel test.
        EXPECT_FLOAT_EQ (slider.getRotaryParameters().startAngleRadians, 1.2f * juce::MathConstants<float>::pi);
        EXPECT_FLOAT_EQ (slider.getRotaryParameters().endAngleRadians, 2.8f * juce::MathConstants<float>::pi);
        EXPECT_TRUE (slider.getRotaryParameters().stopAtEnd);

        const auto& box = valueBox (slider);
        // For lfFreq, which is 85 × 95, the box lies at ((85 − 65) / 2, 95 − 18), that is (10,
        // 77).
        EXPECT_EQ (box.getBounds(), juce::Rectangle<int> ((c.bounds.getWidth() - 65) / 2, c.bounds.getHeight() - 18, 65, 18))
            << "value box centred below the knob";
        EXPECT_TRUE (box.isEditableOnSingleClick());
    }

    // Only the children use LookAnaloque; the editor keeps the default look.
    EXPECT_EQ (dynamic_cast<LookAnaloque*> (&editor->getLookAndFeel()), nullptr);
}

TEST_F (CaldraEditor, ControlsFollowTheirParametersBeforeAndAfterOpening)
{
    struct Case
    {
        Child child;
        const char* id;
        float before, after;       // in the parameter's own units
        const char* boxText;       // the knob's value box after the change
    };

    // before and after differ in every case, so each check sees a change; boxText is the expected
    // text after the change, for example choice 2 of lfFreq shows "200 Hz".
    const Case cases[] {
        { bypass, quorvane::bypassParameterId, 1, 0, nullptr },
        { highPass, caldra::ids::filterActive, 1, 0, nullptr },
        { hfShelf, caldra::ids::hfMode, 1, 0, nullptr },
        { lfFreq, caldra::ids::lfFreq, 0, 2, "200 Hz" },
        { lfGain, caldra::ids::lfGain, -8, 4, nullptr },
        { mfFreq, caldra::ids::mfFreq, 5, 0, "350 Hz" },
        { mfGain, caldra::ids::mfGain, 12, -12, nullptr },
        { hfFreq, caldra::ids::hfFreq, 2, 0, "7 kHz" },
        { hfGain, caldra::ids::hfGain, 2, -6, nullptr },
        { drive, caldra::ids::drive, 62.5f, 12.34f, nullptr },
    };

    // Toggles are read as 1 or 0, so knobs and buttons can be compared against the same float
    // values.
    const auto shown = [this] (const auto& c)
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (&child (c.child)))
            return (float) slider->getValue();

        return button (c.child).getToggleState() ? 1.0f : 0.0f;
    };

    // The values are set before reopen, so the new editor's attachments must read the existing
    // state when they are created.
    for (const auto& c : cases)
        setParameter (processor, c.id, c.before);

    reopen();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        EXPECT_FLOAT_EQ (shown (c), c.before) << "when the editor opens";

        setParameter (processor, c.id, c.after);
        // Checked right after setParameter returns, so the control must already have followed the
        // host's change by then.
        EXPECT_FLOAT_EQ (shown (c), c.after) << "after a host change";

        if (c.boxText != nullptr)
        {
            EXPECT_EQ (valueBox (knob (c.child)).getText(), c.boxText);
        }
    }
}

TEST_F (CaldraEditor, FrequencyKnobsShowTheirChoiceTexts)
{
    // Default choices as shown by a freshly opened editor.
    EXPECT_EQ (valueBox (knob (lfFreq)).getText(), "100 Hz");
    EXPECT_EQ (valueBox (knob (mfFreq)).getText(), "1600 Hz");
    EXPECT_EQ (valueBox (knob (hfFreq)).getText(), "10 kHz");

    // A choice knob steps through its choices only.
    EXPECT_EQ (knob (mfFreq).getRange(), juce::Range<double> (0.0, 5.0));
    EXPECT_EQ (knob (mfFreq).getInterval(), 1.0);
}

TEST_F (CaldraEditor, TurningAKnobSetsItsParameter)
{
    struct Case
    {
        Child child;
        const char* id;
        double turnedTo;
        float expected;
    };

    const Case cases[] {
        { lfFreq, caldra::ids::lfFreq, 0, 0 },
        { lfGain, caldra::ids::lfGain, -10, -10 },
        { mfFreq, caldra::ids::mfFreq, 4, 4 },
        { mfGain, caldra::ids::mfGain, 7.2, 8 }, // snapped to the 2 dB steps
        { hfFreq, caldra::ids::hfFreq, 2, 2 },
        { hfGain, caldra::ids::hfGain, 12, 12 },
        { drive, caldra::ids::drive, 33.33, 33.33f },
    };

    for (const auto& c : cases)
    {
        // Synchronous notification lets the attachment write the parameter before the raw value is
        // read back.
        knob (c.child).setValue (c.turnedTo, juce::sendNotificationSync);
        // The raw value is in the parameter's own units, so expected is in decibels, choice index
        // or percent.
        EXPECT_NEAR (processor.apvts.getRawParameterValue (c.id)->load(), c.expected, 1.0e-4f) << c.id;
    }
}

TEST_F (CaldraEditor, TypingIntoAGainBoxSetsItsParameter)
{
    struct Case
    {
        Child child;
        const char* id;
        const char* typed;
        float expected;
    };

    const Case cases[] {
        { lfGain, caldra::ids::lfGain, "6", 6 },
        { mfGain, caldra::ids::mfGain, "-4", -4 },
        { hfGain, caldra::ids::hfGain, "-40", -12 }, // held to the range
        { drive, caldra::ids::drive, "75.5", 75.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto& box = valueBox (knob (c.child));
        // Opens the box's text editor the way a click would; return commits the text, and the
        // message pump lets the box finish closing.
        box.showEditor();
        auto* textEditor = box.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);

        textEditor->setText (c.typed);
        textEditor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        pumpMessages (30);

        EXPECT_EQ (box.getCurrentTextEditor(), nullptr) << "the box closes on return";
        // The typed text goes through the parameter's range, so −40 ends up as −12.
        EXPECT_FLOAT_EQ (processor.apvts.getRawParameterValue (c.id)->load(), c.expected);
    }
}

TEST_F (CaldraEditor, ClickingAToggleSelectsItsParametersSecondChoice)
{
    struct Case
    {
        Child child;
        const char* id;
        const char* off;
        const char* on;
    };

    // off is each parameter's first choice and on its second; for the high-pass toggle that makes
    // "Bypass" the off state.
    const Case cases[] {
        { bypass, quorvane::bypassParameterId, "Attivo", "Bypass" },
        { highPass, caldra::ids::filterActive, "Bypass", "Attivo" },
        { hfShelf, caldra::ids::hfMode, "Peak", "Shelf" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto& p = parameter (c.id);
        // Each case relies on a fresh fixture, whose parameters start at their first choice.
        ASSERT_EQ (p.getCurrentValueAsText(), c.off);

        button (c.child).triggerClick();
        // Messages are pumped after each click so the parameter and the toggle state have both
        // updated before they are checked.
        pumpMessages (50);
        EXPECT_TRUE (button (c.child).getToggleState());
        EXPECT_EQ (p.getCurrentValueAsText(), c.on);

        button (c.child).triggerClick();
        pumpMessages (50);
        EXPECT_FALSE (button (c.child).getToggleState());
        EXPECT_EQ (p.getCurrentValueAsText(), c.off);
    }
}

TEST (LookAnaloque, ToggleTooNarrowForItsBoxShowsNoText)
{
    LookAnaloque look;
    juce::ToggleButton toggle ("HP IN (40Hz)");
    toggle.setLookAndFeel (&look);

    const auto brightPixels = [&toggle] (int width)
    {
        toggle.setSize (width, 24);
        const auto image = renderComponent (toggle);
        auto count = 0;

        // Only text counts: toggleOff's brightness is about 0.27, below the 0.6 threshold, and the
        // toggle starts off.
        for (auto y = 0; y < image.getHeight(); ++y)
            for (auto x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getBrightness() > 0.6f)
                    ++count;

        return count;
    };

    EXPECT_GT (brightPixels (115), 0) << "a wide toggle shows its text";
    // The text would start at x = 20 + 5 = 25, beyond a 20 pixel wide button, so nothing bright
    // appears.
    EXPECT_EQ (brightPixels (20), 0) << "the text starts 5 pixels right of the 20 pixel box area";

    // The 16 × 20 box fills the narrow button but for its 2 pixel margins.
    const auto image = renderComponent (toggle);
    // The render is still at width 20: (10, 12) lies inside the box and (19, 12) in its 2 pixel
    // right margin, which stays transparent.
    EXPECT_EQ (hex (pixelAt (image, 10, 12)), hex (toggleOff));
    EXPECT_EQ (image.getPixelAt (19, 12).getAlpha(), 0);

    toggle.setLookAndFeel (nullptr);
}

TEST (LookAnaloque, HoverPressAndDisableChangeNothing)
{
    LookAnaloque look;
    juce::ToggleButton toggle ("BYPASS");
    toggle.setLookAndFeel (&look);
    toggle.setSize (75, 24);

    for (const auto on : { false, true })
    {
        toggle.setToggleState (on, juce::dontSendNotification);
        const auto plain = renderComponent (toggle);
        EXPECT_EQ (hex (pixelAt (plain, 15, 12)), hex (on ? toggleOn : toggleOff));

        const auto drawn = [&] (bool highlighted, bool down)
        {
            // drawToggleButton is called directly because a render can't set the highlighted and
            // down flags; every image must equal the plain render pixel for pixel.
            juce::Image image (juce::Image::ARGB, 75, 24, true, juce::SoftwareImageType());
            juce::Graphics g (image);
            look.drawToggleButton (g, toggle, highlighted, down);
            return image;
        };

        toggle.setEnabled (false);
        const auto disabled = renderComponent (toggle);
        toggle.setEnabled (true);

        for (const auto& image : { drawn (true, false), drawn (false, true), disabled })
            for (auto y = 0; y < 24; ++y)
                for (auto x = 0; x < 75; ++x)
                    ASSERT_EQ (image.getPixelAt (x, y).getARGB(), plain.getPixelAt (x, y).getARGB()) << x << ", " << y;
    }

    toggle.setLookAndFeel (nullptr);
}

TEST_F (CaldraEditor, PresetDialogResultsReachTheTreeOnlyWhileTheEditorLives)
{
    // The preset folder goes below an empty home, not the user's own.
    const TemporaryHome home;
    const JuceFileDialogsOnly juceDialogs; // the test drives JUCE's own dialog
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                            .getChildFile ("quorvane/Caldra/user presets");
    // Asserted before any dialog opens, so nothing is written outside the temporary home.
    ASSERT_TRUE (folder.isAChildOf (home.get()));

    // Clicks a preset button and types a name into the dialog that opens.
    const auto openDialog = [this, &folder] (Child presetButton, const char* title, const char* typed)
    {
        button (presetButton).triggerClick();
        return fillInFileDialog (juce::String::fromUTF8 (title), folder, typed);
    };

    const auto closeEditor = [this]
    {
        // Deleting the editor while its dialog is open must take the dialog and every modal
        // component with it, and the pending result must never reach the tree.
        editor.reset();
        pumpMessages (100);
        EXPECT_EQ (findFileDialog(), nullptr) << "the dialog went with the editor";
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        reopen();
    };

    // 4 dB is the value saved; it is set to 0 before loading so that a successful load is visible.
    setParameter (processor, caldra::ids::lfGain, 4.0f);

    ASSERT_TRUE (openDialog (savePresetChild, "Salva il tuo Preset di EQ...", "Warm"));
    closeEditor();
    // The folder must stay empty, with no file or directory created by the abandoned save.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0) << "nothing saved";

    ASSERT_TRUE (openDialog (savePresetChild, "Salva il tuo Preset di EQ...", "Warm"));
    confirmFileDialog ("Save");
    EXPECT_TRUE (folder.getChildFile ("Warm.xml").existsAsFile()) << "a confirmed dialog saves";

    setParameter (processor, caldra::ids::lfGain, 0.0f);

    ASSERT_TRUE (openDialog (loadPresetChild, "Carica un Preset di EQ...", "Warm.xml"));
    closeEditor();
    // The abandoned load leaves lfGain at 0.
    EXPECT_EQ (processor.apvts.getRawParameterValue (caldra::ids::lfGain)->load(), 0.0f) << "nothing loaded";

    ASSERT_TRUE (openDialog (loadPresetChild, "Carica un Preset di EQ...", "Warm.xml"));
    confirmFileDialog ("Open");
    EXPECT_EQ (processor.apvts.getRawParameterValue (caldra::ids::lfGain)->load(), 4.0f) << "a confirmed dialog loads";
    // The reopened editor's knob follows the loaded value too.
    EXPECT_EQ (knob (lfGain).getValue(), 4.0);
}

TEST_F (CaldraEditor, HelpAndDonateOpenCaldrasPagesAndHelpBox)
{
    // Checks the donate link, the manual link and the help box title for Caldra.
    expectHelpAndDonateButtons (button (donate), button (help), "https://" + quorvane::BuildSettings::donationHost() + "/quorvane",
                                "https://" + quorvane::BuildSettings::makerWebHost() + "/plugins/downloads/manual_Caldra.pdf",
                                "Caldra Help & Manual");
}
