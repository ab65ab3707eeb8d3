/*
 * Checks the plug-in's editor by rendering it and by driving its controls. A fixture builds a
 * MirethAudioProcessor with its editor. The tests compare sampled pixels and ink bounds against
 * fixed colours and rectangles, check each child's bounds, type, look-and-feel and value box, and
 * check that controls and parameters follow each other both ways. Every child lookup goes through
 * the Child enum, so the tests rely on the order in which the editor adds its children. Further
 * tests drive the preset dialogs through the editor's buttons under a temporary home folder, and
 * open and close the built bundle's editor while audio runs.
 */
#include <LookTavrin.h>
#include <MirethAudioProcessorEditor.h>
#include <MirethParameters.h>
#include <MirethTexts.h>

#include <shell/BuildSettings.h>
#include <shell/BypassParameter.h>
#include <shell/Presets.h>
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
    // These values are passed straight to getChildComponent, so they must match the constructor's
    // order of addition; numChildren must equal the child count, which the first test asserts.
    bypass, donate, help, savePresetChild, loadPresetChild,
    hfFreq, hfGain, hiQ, mfFreq, mfGain, lfFreq, lfGain, hipass, lopass, drive,
    numChildren
};

// Expected colours for expectPixel; each must equal what the editor or LookTavrin paints at the
// sampled points.
const juce::Colour background (0xff2b353f), headerBar (0xff1c232a), columnLine (0xff141a20);
const juce::Colour selectorBody (0xff283741), gainBody (0xffa02823), ring (0xff5a6973);
const juce::Colour innerDisc (0xff14191e), pointer (0xfff0f5fa);
const juce::Colour toggleOn (0xffc83c32), toggleOff (0xff3c4650);
const juce::Colour captionColour (0xffc3cdd7), footerColour (0xffdc5a50);

// Members are destroyed in reverse order, so the editor goes before the processor it belongs to.
struct MirethEditor : testing::Test
{
    MirethAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() };

    // getChildComponent gives nullptr for an index out of range, which this dereferences, so the
    // index must be valid.
    juce::Component& child (Child index) const { return *editor->getChildComponent (index); }
    // A reference dynamic_cast throws std::bad_cast when the child is not a Slider, so a wrong
    // index fails the test rather than reading a wrong object.
    juce::Slider& knob (Child index) const { return dynamic_cast<juce::Slider&> (child (index)); }
    juce::Button& button (Child index) const { return dynamic_cast<juce::Button&> (child (index)); }

    // Reads the tree's raw value in the parameter's own units (dB, choice index, drive), not the
    // normalised 0..1 value.
    float value (const char* id) const { return processor.apvts.getRawParameterValue (id)->load(); }

    // createEditorIfNeeded hands back the still-active editor if one exists, so the old one must
    // be deleted first; resetting straight to the returned pointer would delete the editor it then
    // holds.
    void reopen()
    {
        editor.reset();
        editor.reset (processor.createEditorIfNeeded());
    }
};

// The pixel whose centre lies `distance` pixels from a knob's centre in the
// direction of `angle` (0 up, clockwise), as the pointer is drawn.
juce::Point<int> polar (juce::Point<float> centre, float angle, float distance)
{
    // Screen y grows downward, hence -cos: angle 0 points up. For example, the centre (110, 127)
    // with angle pi/2 and distance 10 gives (120, 127).
    const auto p = centre + juce::Point<float> (std::sin (angle), -std::cos (angle)) * distance;
    // Flooring picks the pixel that contains the point, so (120.0, 127.0) lands on pixel (120,
    // 127).
    return { (int) std::floor (p.x), (int) std::floor (p.y) };
}

// A LookTavrin knob on its own: 60 × 74 gives the centre (30, 37) and the
// radius 25, as in the editor.
juce::Image renderKnob (const juce::String& name)
{
    LookTavrin look;
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setName (name);
    // The component name alone decides the body colour under LookTavrin, which the name cases of
    // the first test sample.
    knob.setLookAndFeel (&look);
    knob.setBounds (0, 0, 60, 74);
    auto image = renderComponent (knob);
    knob.setLookAndFeel (nullptr);
    return image;
}

// Whether some pixel of an area is within `tolerance` of a colour in every
// channel: glyph edges are anti-aliased, small glyphs only come near it.
bool hasInkOf (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance)
{
    // Scans row by row and returns at the first match; an empty area yields false.
    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = pixelAt (image, x, y);

            // Alpha is not compared, only the three colour channels.
            if (std::abs (c.getRed() - colour.getRed()) <= tolerance && std::abs (c.getGreen() - colour.getGreen()) <= tolerance
                && std::abs (c.getBlue() - colour.getBlue()) <= tolerance)
                return true;
        }

    return false;
}
} // namespace

TEST_F (MirethEditor, PaintsItsColoursWhereTheyBelong)
{
    // Guards the Child indices that the later tests use.
    ASSERT_EQ (editor->getNumChildComponents(), numChildren);

    // A 60 × 90 knob leaves 60 × 74 above its value box: radius 25 (ring
    // 24..26), inner disc 18.75, pointer 2.8 to 18.75 pixels from the centre.
    // The drive knob leaves 70 × 79: radius 30 (ring 29..31), inner disc 22.5.
    const juce::Point<float> hfFreqCentre (45.0f, 127.0f), hfGainCentre (110.0f, 127.0f), mfGainCentre (260.0f, 152.0f);
    // The centres above come from the bounds checked below: hfFreq at (15, 90) plus (30, 37) gives
    // (45, 127), hfGain at (80, 90) gives (110, 127), mfGain at (230, 115) gives (260, 152).
    const auto pi = juce::MathConstants<float>::pi;
    // 1.2π is 216°, and the end angle 2.8π gives 1.6π (288°) of travel: +10 dB gives 1.2π + 13/16
    // × 1.6π = 2.5π, which is π/2.
    const auto lowest = 1.2f * pi; // JUCE's default rotary start angle

    // +10 dB of ±16 dB lies at 13/16 of the travel, which turns the pointer
    // from 216° to 90°: straight right. The mid gain at 0 dB points up.
    setParameter (processor, mireth::ids::hfGain, 10.0f);
    // Rendered with only hfGain moved, so every other knob sits at its default, e.g. hfFreq at Off
    // with its pointer at 216°.
    const auto plain = renderComponent (*editor);
    saveScreenshot (plain, "mireth-editor");

    // The second render differs from the first only in the HI-Q and bypass toggles, so the
    // toggles' on colour is sampled from it.
    setParameter (processor, mireth::ids::mfHiQ, 1.0f);
    setParameter (processor, quorvane::bypassParameterId, 1.0f);
    const auto lit = renderComponent (*editor);

    // Per the cases below, "Freq" or "pass" anywhere in the name, in exactly that case, gives the
    // selector body; any other name, or none, gives the gain body. The point (30, 15) is 22 pixels
    // above the centre (30, 37): past the inner disc's 18.75, inside the ring's 24.
    const auto lowerCaseFreq = renderKnob ("hffreq"), upperCasePass = renderKnob ("HIPASS"), unnamed = renderKnob ({});
    const auto freqInside = renderKnob ("myFreqKnob"), passInside = renderKnob ("bandpass");

    // Holds a reference to one of the local images, which outlive the loop.
    struct Case
    {
        const char* what;
        const juce::Image& image;
        juce::Point<int> point;
        juce::Colour expected;
    };

    // Some points sit just inside or outside an edge. Pixel (69, 131) has its centre at (69.5,
    // 131.5), about 24.9 from (45, 127), inside the ring's 24..26. (45, 100) is 26.5 away, past
    // the ring. The drive's centre is (705, 129.5), so (705, 99) falls on its ring at 30.
    const Case cases[] {
        { "background, left", plain, { 100, 230 }, background },
        { "background, right", plain, { 760, 200 }, background },
        { "background, under the cut filters", plain, { 550, 240 }, background },
        { "header bar, top left", plain, { 2, 2 }, headerBar },
        { "header bar, between the buttons", plain, { 450, 20 }, headerBar },
        { "header bar, right of the help button", plain, { 772, 20 }, headerBar },
        { "header bar, last row", plain, { 777, 39 }, headerBar },
        { "first column line", plain, { 150, 100 }, columnLine },
        { "second column line", plain, { 310, 200 }, columnLine },
        { "third column line", plain, { 470, 150 }, columnLine },
        { "fourth column line", plain, { 630, 230 }, columnLine },
        { "first column line, top", plain, { 150, 40 }, columnLine },
        { "fourth column line, bottom", plain, { 630, 259 }, columnLine },
        { "above the fourth column line", plain, { 630, 39 }, headerBar },
        { "left of the first column line", plain, { 149, 100 }, background },
        { "right of the fourth column line", plain, { 631, 230 }, background },

        { "hfFreq body", plain, { 45, 105 }, selectorBody },
        { "mfFreq body", plain, { 195, 130 }, selectorBody },
        { "lfFreq body", plain, { 360, 105 }, selectorBody },
        { "hipass body", plain, { 520, 105 }, selectorBody },
        { "lopass body", plain, { 585, 105 }, selectorBody },
        { "hfGain body", plain, { 110, 105 }, gainBody },
        { "mfGain body", plain, { 260, 130 }, gainBody },
        { "lfGain body", plain, { 425, 105 }, gainBody },
        { "drive body", plain, { 705, 103 }, gainBody },
        { "hfFreq ring, right", plain, { 69, 131 }, ring },
        { "drive ring, top", plain, { 705, 99 }, ring },
        { "outside the hfFreq ring", plain, { 45, 100 }, background },
        { "hfFreq inner disc", plain, { 45, 127 }, innerDisc },
        { "drive inner disc", plain, { 705, 129 }, innerDisc },

        { "hfFreq pointer at Off", plain, polar (hfFreqCentre, lowest, 10), pointer },
        { "no hfFreq pointer up", plain, polar (hfFreqCentre, 0, 10), innerDisc },
        { "hfGain pointer right at +10 dB", plain, polar (hfGainCentre, pi / 2, 10), pointer },
        { "hfGain pointer near the disc's edge", plain, polar (hfGainCentre, pi / 2, 17), pointer },
        { "hfGain pointer stops short of the centre", plain, polar (hfGainCentre, pi / 2, 1.5f), innerDisc },
        { "hfGain pointer ends at the inner disc's edge", plain, polar (hfGainCentre, pi / 2, 20.5f), gainBody },
        { "no hfGain pointer up", plain, polar (hfGainCentre, 0, 10), innerDisc },
        { "no hfGain pointer left", plain, polar (hfGainCentre, -pi / 2, 10), innerDisc },
        { "mfGain pointer up at 0 dB", plain, polar (mfGainCentre, 0, 10), pointer },
        { "no mfGain pointer down", plain, polar (mfGainCentre, pi, 10), innerDisc },

        { "HI-Q box off", plain, { 218, 92 }, toggleOff },
        { "HI-Q box on", lit, { 218, 92 }, toggleOn },
        { "HI-Q box on, inside its right edge", lit, { 227, 92 }, toggleOn },
        { "right of the HI-Q box", lit, { 230, 92 }, background },
        { "below the HI-Q box", lit, { 218, 101 }, background },
        { "bypass box off", plain, { 595, 20 }, toggleOff },
        { "bypass box on", lit, { 595, 20 }, toggleOn },
        { "bypass box on, inside its right edge", lit, { 607, 20 }, toggleOn },
        { "right of the bypass box", lit, { 610, 20 }, headerBar },

        { "a lower-case freq is a gain body", lowerCaseFreq, { 30, 15 }, gainBody },
        { "an upper-case PASS is a gain body", upperCasePass, { 30, 15 }, gainBody },
        { "no name is a gain body", unnamed, { 30, 15 }, gainBody },
        { "Freq anywhere in the name", freqInside, { 30, 15 }, selectorBody },
        { "pass anywhere in the name", passInside, { 30, 15 }, selectorBody },
    };

    // EXPECT-based, so every case is reported even after one fails.
    for (const auto& c : cases)
        expectPixel (c.image, c.point, c.expected, c.what);
}

TEST_F (MirethEditor, PaintsItsTextsInTheirRectangles)
{
    // One render serves all text cases, at default values.
    const auto image = renderComponent (*editor);

    struct Case
    {
        const char* what;
        juce::Rectangle<int> rectangle;
        juce::Colour paper, colour;
        bool rightJustified;
    };

    // Each rectangle is where its text must lie. The paper is the colour around it, which
    // inkBounds does not count as ink.
    const Case cases[] {
        { "title", { 20, 12, 120, 20 }, headerBar, juce::Colours::white, false },
        { "HIGH BAND (HF)", { 35, 55, 100, 20 }, background, captionColour, false },
        { "MID BAND (MF)", { 195, 55, 100, 20 }, background, captionColour, false },
        { "LOW BAND (LF)", { 355, 55, 100, 20 }, background, captionColour, false },
        { "CUT FILTERS", { 520, 55, 100, 20 }, background, captionColour, false },
        { "OUTPUT GAIN", { 670, 55, 100, 20 }, background, captionColour, false },
        { "maker's web address", { 670, 235, 100, 20 }, background, footerColour, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Searching 4 pixels beyond the rectangle lets ink that strays just outside be found, so
        // the containment check below can catch it.
        const auto ink = inkBounds (image, c.rectangle.expanded (4), { c.paper });

        // An ASSERT, since with no ink found the remaining checks would mean nothing.
        ASSERT_FALSE (ink.isEmpty());
        EXPECT_TRUE (c.rectangle.contains (ink)) << ink.toString();
        EXPECT_NEAR (ink.getCentreY(), c.rectangle.getCentreY(), 3) << "vertically centred";

        // Right-justified text must end within 3 pixels of the right edge; any other text must
        // start within 3 pixels of the left edge.
        if (c.rightJustified)
            EXPECT_GE (ink.getRight(), c.rectangle.getRight() - 3) << ink.toString();
        else
            EXPECT_LE (ink.getX(), c.rectangle.getX() + 3) << ink.toString();

        // One pixel within 48 per channel is enough, since small anti-aliased glyphs only come
        // near their colour.
        EXPECT_TRUE (hasInkOf (image, c.rectangle, c.colour, 48));
    }
}

TEST_F (MirethEditor, PlacesNamesAndConfiguresItsControls)
{
    // The editor has a fixed 780 × 260 size and cannot be resized.
    EXPECT_EQ (editor->getBounds().toString(), "0 0 780 260");
    EXPECT_FALSE (editor->isResizable());
    // Only the controls flagged tavrin use LookTavrin; the editor itself keeps the default look.
    EXPECT_EQ (dynamic_cast<LookTavrin*> (&editor->getLookAndFeel()), nullptr);

    struct Row
    {
        Child child;
        juce::Rectangle<int> bounds;
        juce::String nameOrText;  // a knob's component name, a button's text
        bool tavrin;
        juce::String boxText;     // what a knob's value box shows at the defaults
    };

    // The tavrin buttons, bypass and HI-Q, are toggles; Donate, help and the preset buttons are
    // plain text buttons with the default look.
    const Row rows[] {
        { bypass, { 580, 8, 75, 24 }, "BYPASS", true, {} },
        { donate, { 665, 8, 65, 24 }, "Donate", false, {} },
        { help, { 740, 8, 25, 24 }, "?", false, {} },
        { savePresetChild, { 260, 8, 90, 24 }, "Save Preset", false, {} },
        { loadPresetChild, { 160, 8, 90, 24 }, "Load Preset", false, {} },
        { hfFreq, { 15, 90, 60, 90 }, "hfFreq", true, "Off" },
        { hfGain, { 80, 90, 60, 90 }, "hfGain", true, "0.0" },
        { hiQ, { 205, 82, 65, 20 }, "HI-Q", true, {} },
        { mfFreq, { 165, 115, 60, 90 }, "mfFreq", true, "Off" },
        { mfGain, { 230, 115, 60, 90 }, "mfGain", true, "0.0" },
        { lfFreq, { 330, 90, 60, 90 }, "lfFreq", true, "Off" },
        { lfGain, { 395, 90, 60, 90 }, "lfGain", true, "0.0" },
        { hipass, { 490, 90, 60, 90 }, "hipass", true, "Off" },
        { lopass, { 555, 90, 60, 90 }, "lopass", true, "Off" },
        { drive, { 670, 90, 70, 95 }, "drive", true, "0.00" },
    };

    for (const auto& row : rows)
    {
        auto& control = child (row.child);
        SCOPED_TRACE (row.nameOrText);

        EXPECT_EQ (control.getBounds().toString(), row.bounds.toString());
        EXPECT_TRUE (control.isVisible());
        EXPECT_EQ (dynamic_cast<LookTavrin*> (&control.getLookAndFeel()) != nullptr, row.tavrin);

        // A button carries its label as button text and leaves its component name empty;
        // `continue` skips the slider checks.
        if (auto* b = dynamic_cast<juce::Button*> (&control))
        {
            EXPECT_EQ (b->getButtonText(), row.nameOrText);
            EXPECT_EQ (control.getName(), "");
            EXPECT_EQ (dynamic_cast<juce::ToggleButton*> (b) != nullptr, row.tavrin);
            EXPECT_EQ (dynamic_cast<juce::TextButton*> (b) != nullptr, ! row.tavrin);
            continue;
        }

        // Any child that is not a button must be a Slider, or the cast throws.
        auto& k = dynamic_cast<juce::Slider&> (control);
        EXPECT_EQ (k.getName(), row.nameOrText);
        EXPECT_EQ (k.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (k.getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_EQ (k.getTextBoxWidth(), 65);
        EXPECT_EQ (k.getTextBoxHeight(), 16);
        EXPECT_TRUE (k.isTextBoxEditable());
        // 1.2π to 2.8π is 216° to 504°, a 288° sweep that passes through the top.
        EXPECT_FLOAT_EQ (k.getRotaryParameters().startAngleRadians, 1.2f * juce::MathConstants<float>::pi);
        EXPECT_FLOAT_EQ (k.getRotaryParameters().endAngleRadians, 2.8f * juce::MathConstants<float>::pi);

        // JUCE narrows a value box to its knob's width: 60 of the 65 pixels.
        auto& box = valueBox (k);
        // A 60-pixel knob gets a 60-wide box at x 0, y 90 - 16 = 74. The drive, 70 × 95, gets 65
        // at x (70 - 65) / 2 = 2 and y 79.
        const auto boxWidth = juce::jmin (65, row.bounds.getWidth());
        const juce::Rectangle<int> expectedBox ((row.bounds.getWidth() - boxWidth) / 2, row.bounds.getHeight() - 16, boxWidth, 16);
        EXPECT_EQ (box.getBounds().toString(), expectedBox.toString());
        // At the defaults the choice knobs show "Off", the gains "0.0" and the drive "0.00".
        EXPECT_EQ (box.getText(), row.boxText);
        EXPECT_TRUE (box.isEditableOnSingleClick());
    }
}

TEST_F (MirethEditor, ControlsAndParametersFollowEachOther)
{
    struct Row
    {
        Child child;
        const char* id;
        float hostValue;      // set by the host, in the parameter's own units
        juce::String boxText; // what the knob then shows
        float controlValue;   // set on the control
    };

    // Each controlValue differs from its hostValue for the knobs, so the check after setting the
    // control only passes if the control's change reached the parameter. hfFreq 2 shows "12 kHz",
    // the third choice after Off.
    const Row rows[] {
        { bypass, quorvane::bypassParameterId, 1, {}, 1 },
        { hfFreq, mireth::ids::hfFreq, 2, "12 kHz", 3 },
        { hfGain, mireth::ids::hfGain, -7.5f, "-7.5", 4.2f },
        { hiQ, mireth::ids::mfHiQ, 1, {}, 1 },
        { mfFreq, mireth::ids::mfFreq, 6, "7.2 kHz", 1 },
        { mfGain, mireth::ids::mfGain, 16, "16.0", -16 },
        { lfFreq, mireth::ids::lfFreq, 4, "220 Hz", 2 },
        { lfGain, mireth::ids::lfGain, -3.3f, "-3.3", 0.1f },
        { hipass, mireth::ids::hipassFreq, 1, "45 Hz", 4 },
        { lopass, mireth::ids::lopassFreq, 5, "18 kHz", 3 },
        { drive, mireth::ids::drive, 42.42f, "42.42", 99.99f },
    };

    // A toggle is on when the host value exceeds 0.5. A knob must hold the parameter's value in
    // its own units and show its text in the value box.
    const auto controlShows = [this] (const Row& row)
    {
        SCOPED_TRACE (row.id);

        if (auto* toggle = dynamic_cast<juce::Button*> (&child (row.child)))
        {
            EXPECT_EQ (toggle->getToggleState(), row.hostValue > 0.5f);
            return;
        }

        EXPECT_NEAR ((float) knob (row.child).getValue(), row.hostValue, 1.0e-4f);
        EXPECT_EQ (valueBox (knob (row.child)).getText(), row.boxText);
    };

    // All parameters are set before any is checked, so each control must still show its value
    // after the others changed.
    for (const auto& row : rows)
        setParameter (processor, row.id, row.hostValue);

    for (const auto& row : rows)
        controlShows (row);

    // A new editor takes the current values at once.
    reopen();
    // The reopened editor never saw the changes, so it must read every value from the tree when it
    // is built.
    for (const auto& row : rows)
        controlShows (row);

    for (const auto& row : rows)
    {
        if (auto* toggle = dynamic_cast<juce::Button*> (&child (row.child)))
        {
            // Switching off first checks that off maps to the value 0; switching back on leaves 1,
            // which the check below expects since controlValue is 1 for both toggles.
            toggle->setToggleState (false, juce::sendNotificationSync);
            EXPECT_EQ (value (row.id), 0.0f) << row.id << ": off is the first choice";
            toggle->setToggleState (true, juce::sendNotificationSync);
        }
        else
        {
            // Synchronous notification updates the parameter before the check reads it.
            knob (row.child).setValue (row.controlValue, juce::sendNotificationSync);
        }

        EXPECT_NEAR (value (row.id), row.controlValue, 1.0e-4f) << row.id;
    }

    // Both toggles end on, so both show the text of their second choice.
    EXPECT_EQ (processor.apvts.getParameter (quorvane::bypassParameterId)->getCurrentValueAsText(), "Bypass");
    EXPECT_EQ (processor.apvts.getParameter (mireth::ids::mfHiQ)->getCurrentValueAsText(), "Stretto (HiQ)");

    // Typing into a gain knob's value box sets its parameter.
    valueBox (knob (hfGain)).setText ("6.5", juce::sendNotificationSync);
    // The typed text is parsed into the parameter; 6.5 lies on the 0.1 step, so it is kept
    // exactly.
    EXPECT_FLOAT_EQ (value (mireth::ids::hfGain), 6.5f);
}

TEST_F (MirethEditor, ClosingDropsAPendingPresetDialog)
{
    // The application-data folder, and with it the preset folder, lies in the
    // home folder.
    const TemporaryHome home;
    const JuceFileDialogsOnly juceDialogs; // the test drives JUCE's own dialog
    // Resolved under the temporary home, so the presets written here stay out of the real user
    // folders; the next line asserts this.
    const auto folder = quorvane::getPresetFolder (mireth::productTexts);
    ASSERT_TRUE (folder.isAChildOf (home.get())) << folder.getFullPathName();

    {
        // A separate processor writes a preset with hfGain at 8 dB, so a successful load shows up
        // as a change from 0 here.
        MirethAudioProcessor source;
        setParameter (source, mireth::ids::hfGain, 8.0f);
        quorvane::writePreset (source.apvts, folder.getChildFile ("Warm.xml"));
    }

    // The dialog opens in the preset folder with Mireth's title, and its
    // result reaches the parameters while the editor lives.
    const auto openDialog = [this, &folder] (Child presetButton, const juce::String& fileName, const juce::String& title)
    {
        // The click opens the dialog. fillInFileDialog checks the title and folder and types the
        // name, and the callers assert its result before going on.
        button (presetButton).triggerClick();
        return fillInFileDialog (title, folder, fileName);
    };

    ASSERT_TRUE (openDialog (loadPresetChild, "Warm.xml", "Carica un Preset di Mireth..."));
    confirmFileDialog ("Open");
    // Confirming "Open" loads the file into this processor, moving hfGain from its default of 0 to
    // 8 dB.
    EXPECT_EQ (value (mireth::ids::hfGain), 8.0f) << "the loaded preset";

    // Closed with the load dialog open: the dialog goes and loads nothing.
    setParameter (processor, mireth::ids::hfGain, 0.0f);
    // hfGain is back at 0, so any load from this dialog would show as 8.
    ASSERT_TRUE (openDialog (loadPresetChild, "Warm.xml", "Carica un Preset di Mireth..."));
    // The editor is deleted while the dialog is open; pumping messages lets any late callback run
    // before the checks.
    editor.reset();
    pumpMessages (100);
    EXPECT_EQ (findFileDialog(), nullptr);
    EXPECT_EQ (value (mireth::ids::hfGain), 0.0f);

    // Closed with the save dialog open and a name typed: nothing is written.
    reopen();
    // "Typed" has no extension, so both the name with ".xml" and the bare name are checked for a
    // written file.
    ASSERT_TRUE (openDialog (savePresetChild, "Typed", "Salva il tuo Preset di Mireth..."));
    editor.reset();
    pumpMessages (100);
    EXPECT_EQ (findFileDialog(), nullptr);
    EXPECT_FALSE (folder.getChildFile ("Typed.xml").exists());
    EXPECT_FALSE (folder.getChildFile ("Typed").exists());
}

TEST_F (MirethEditor, HelpAndDonateOpenMirethsPagesAndHelpBox)
{
    // Passes the donation and manual addresses built from BuildSettings, and the help box title,
    // to the shared check.
    expectHelpAndDonateButtons (button (donate), button (help), "https://" + quorvane::BuildSettings::donationHost() + "/quorvane",
                                "https://" + quorvane::BuildSettings::makerWebHost() + "/plugins/downloads/Manual_Mireth.pdf",
                                "Mireth Help");
}

TEST (MirethHostedEditor, OpensAtItsSizeAndClosesRepeatedlyWhileAudioRuns)
{
    // Uses the built plug-in bundle through a host, not the processor class.
    auto plugin = loadPlugin (bundleToTest (MIRETH_PLUGIN_PATH));
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->hasEditor());

    // Opens and closes the editor five times while processing; one size comes back per opening.
    const auto sizes = openAndCloseEditorWhileProcessing (*plugin, 5);
    ASSERT_EQ (sizes.size(), 5u);

    for (const auto& size : sizes)
        EXPECT_EQ (size.toString(), "0 0 780 260");
}
