/*
 * Tests the Sovany editor and its look-and-feel, mostly by rendering and probing pixels. A fixture
 * builds a processor and its editor for each test and finds controls among the editor's direct
 * children by button text or component name. The tests check painted colours and text, fixed
 * bounds and looks of the controls, and the link between faders and parameters through value
 * boxes, double-click and host changes. They also cover the bypass toggle and the preset dialogs
 * opened from the editor. Direct calls into LookGraficoOlsk pin its fader and toggle drawing. A
 * final test loads the built plug-in and reopens its editor while audio runs.
 */
#include <LookGraficoOlsk.h>
#include <SovanyAudioProcessor.h>
#include <SovanyAudioProcessorEditor.h>

#include <shell/BuildSettings.h>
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
const juce::Colour background (0xff21262c);
const juce::Colour headerBar (0xff14181c);
const juce::Colour divider (0xff0f1216);
const juce::Colour grooveFill (0xff12181e);
const juce::Colour grooveOutline (0xff37414b);
// The tick colour is translucent, so the probes compare against its blend over the background
// rather than against the raw colour.
const juce::Colour tick = background.overlaidWith (juce::Colour (0x66505f6e));
const juce::Colour redCap (0xffd22d23);
const juce::Colour lightCap (0xfff0f2f5);
const juce::Colour capLine (0xff0a0f14);
const juce::Colour bandLabel (0xffc8d2dc);
const juce::Colour oneKilohertzLabel (0xffdc463c);

/** How much of a text colour a pixel shows over its background: 1 for solid
    text, 0 for bare background, -1 when the pixel isn't a blend of the two.
*/
float inkShare (juce::Colour pixel, juce::Colour under, juce::Colour ink)
{
    // d runs from the background to the ink in RGB, and p runs from the background to the pixel.
    const float d[] { (float) ink.getRed() - under.getRed(), (float) ink.getGreen() - under.getGreen(),
                      (float) ink.getBlue() - under.getBlue() };
    const float p[] { (float) pixel.getRed() - under.getRed(), (float) pixel.getGreen() - under.getGreen(),
                      (float) pixel.getBlue() - under.getBlue() };

    // Least-squares position of p along d. Example: under black, ink white, pixel (128,128,128)
    // gives 3·128·255 / (3·255·255) ≈ 0.50.
    const auto share = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);

    // Rejects pixels off the blend line. Pixel (128,0,0) over black with white ink gives a share
    // of about 0.17, and red misses 0.17·255 ≈ 43 by far more than 3, so the result is -1.
    for (auto c = 0; c < 3; ++c)
        if (std::abs (p[c] - share * d[c]) > 3.0f)
            return -1.0f;

    return share;
}

/** The strongest showing of a text colour anywhere in an area. */
float strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour under, juce::Colour ink)
{
    // Starting at -1 means an empty area, or one with no blended pixel, reports -1, which is below
    // every threshold used.
    auto strongest = -1.0f;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            strongest = juce::jmax (strongest, inkShare (pixelAt (image, x, y), under, ink));

    return strongest;
}

juce::String describe (juce::Component& component)
{
    // Buttons are identified by their text, not their component name. The bypass button's name is
    // empty, as the layout test shows.
    if (auto* button = dynamic_cast<juce::Button*> (&component))
        return button->getButtonText();

    return component.getName();
}

float valueOf (SovanyAudioProcessor& processor, const juce::String& parameterId)
{
    return processor.apvts.getRawParameterValue (parameterId)->load();
}

void doubleClick (juce::Slider& slider)
{
    // The event is built at the slider's centre in its own coordinates.
    const auto centre = slider.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    // A synthetic left-button event with click count 2, sent straight to mouseDoubleClick without
    // going through the desktop's mouse handling.
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), centre,
                                  juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                  juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                  juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                  juce::MouseInputSource::defaultTiltY, &slider, &slider, now, centre, now, 2, false);
    slider.mouseDoubleClick (event);
}

class SovanyEditor : public ::testing::Test
{
protected:
    // Searches only the editor's direct children. On a miss it records a non-fatal failure and
    // returns the editor, so a following reference dynamic_cast to Slider or Button throws
    // std::bad_cast.
    juce::Component& child (const juce::String& description)
    {
        for (auto* component : editor->getChildren())
            if (describe (*component) == description)
                return *component;

        ADD_FAILURE() << "no control " << description;
        return *editor;
    }

    juce::Slider& slider (const juce::String& name) { return dynamic_cast<juce::Slider&> (child (name)); }
    // Fader names run SLIDER_0 to SLIDER_9, from left to right.
    juce::Slider& fader (int band) { return slider ("SLIDER_" + juce::String (band)); }
    juce::Button& button (const juce::String& text) { return dynamic_cast<juce::Button&> (child (text)); }

    /** A point given inside fader `band`, in the editor's coordinates. */
    juce::Point<int> inFader (int band, int x, int y) { return fader (band).getPosition() + juce::Point<int> (x, y); }

    // Declared before editor, so the processor is built first and destroyed after its editor.
    SovanyAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() };
};

TEST_F (SovanyEditor, PaintsItsColoursWhereTheyBelong)
{
    // Rendered at default values; moved below is rendered after three parameters change, so both
    // states can be probed.
    const auto defaults = renderComponent (*editor);

    setParameter (processor, "BAND_3", 8.0f); // +12 dB
    setParameter (processor, "BAND_7", 0.0f); // -12 dB
    setParameter (processor, "BYPASS_GLOBAL", 1.0f);
    const auto moved = renderComponent (*editor);

    // getPositionOfValue gives the thumb's y in fader coordinates. Choice 4 is the 0 dB default,
    // and choices 8 and 0 are the two ends.
    const auto defaultPos = (int) fader (0).getPositionOfValue (4.0);
    const auto topPos = (int) fader (3).getPositionOfValue (8.0);
    const auto bottomPos = (int) fader (7).getPositionOfValue (0.0);

    struct Probe
    {
        const char* what;
        const juce::Image& image;
        juce::Point<int> point;
        juce::Colour colour;
    };

    // The probes pin the header (rows 0-39), the one-pixel divider at x = 600, and, inside each
    // fader, the groove, the ticks and the cap. The cap is 24 px wide and 6 px above and below the
    // thumb position, with a line from 2 px inside each edge. Only fader 5's cap is red.
    const std::vector<Probe> probes {
        { "background, left", defaults, { 10, 150 }, background },
        { "background, right panel", defaults, { 700, 300 }, background },
        { "header bar", defaults, { 5, 5 }, headerBar },
        { "header bar, last row", defaults, { 450, 39 }, headerBar },
        { "below the header bar", defaults, { 450, 40 }, background },
        { "divider", defaults, { 600, 200 }, divider },
        { "left of the divider", defaults, { 599, 200 }, background },
        { "right of the divider", defaults, { 601, 200 }, background },
        { "divider starts below the header", defaults, { 600, 39 }, headerBar },

        { "groove fill", defaults, inFader (0, 24, 40), grooveFill },
        { "groove fill, last fader", defaults, inFader (9, 25, 150), grooveFill },
        { "groove outline, left", defaults, inFader (0, 22, 40), grooveOutline },
        { "groove outline, right", defaults, inFader (0, 27, 40), grooveOutline },
        { "outside the groove", defaults, inFader (0, 28, 40), background },
        { "above the groove", defaults, inFader (0, 24, 8), background },
        { "top tick", defaults, inFader (0, 17, 12), tick },
        { "top tick, right end", defaults, inFader (0, 32, 12), tick },
        { "left of the top tick", defaults, inFader (0, 16, 12), background },
        { "right of the top tick", defaults, inFader (0, 33, 12), background },
        { "centre tick", defaults, inFader (0, 13, 102), tick },
        { "centre tick, right end", defaults, inFader (0, 36, 102), tick },
        { "left of the centre tick", defaults, inFader (0, 12, 102), background },

        { "cap of fader 0", defaults, inFader (0, 14, defaultPos - 3), lightCap },
        { "cap of fader 4", defaults, inFader (4, 14, defaultPos - 3), lightCap },
        { "cap of fader 5", defaults, inFader (5, 14, defaultPos - 3), redCap },
        { "cap of fader 6", defaults, inFader (6, 14, defaultPos - 3), lightCap },
        { "cap, right edge", defaults, inFader (0, 36, defaultPos + 3), lightCap },
        { "right of the cap", defaults, inFader (0, 37, defaultPos + 3), background },
        { "line across the cap", defaults, inFader (0, 20, defaultPos), capLine },
        { "line across the red cap", defaults, inFader (5, 20, defaultPos), capLine },
        { "line starts 2 px inside the cap", defaults, inFader (0, 15, defaultPos), capLine },
        { "cap left of the line", defaults, inFader (0, 14, defaultPos), lightCap },
        { "line ends 2 px inside the cap", defaults, inFader (0, 34, defaultPos), capLine },
        { "cap right of the line", defaults, inFader (0, 35, defaultPos), lightCap },

        { "cap follows +12 dB", moved, inFader (3, 14, topPos - 3), lightCap },
        { "line follows +12 dB", moved, inFader (3, 20, topPos), capLine },
        { "cap gone from 0 dB", moved, inFader (3, 14, defaultPos - 3), background },
        { "cap follows -12 dB", moved, inFader (7, 14, bottomPos + 3), lightCap },
        { "line follows -12 dB", moved, inFader (7, 20, bottomPos), capLine },
        { "unmoved fader keeps its cap", moved, inFader (4, 14, defaultPos - 3), lightCap },

        { "bypass off", defaults, { 555, 20 }, juce::Colour (0xff3c4650) },
        { "bypass on", moved, { 555, 20 }, redCap },
    };

    for (const auto& probe : probes)
        expectPixel (probe.image, probe.point, probe.colour, probe.what);

    // Worked values for a 205 px fader: the top of the range sits at y = 12 and the bottom at y =
    // 177.
    EXPECT_EQ (topPos, 12) << "JUCE's track for a 205 px fader with a 16 px box";
    EXPECT_EQ (bottomPos, 177);
}

TEST_F (SovanyEditor, PaintsItsTextsInTheirColours)
{
    const auto image = renderComponent (*editor);

    struct Text
    {
        juce::String what;
        juce::Rectangle<int> area;
        juce::Colour under, ink;
    };

    // Each entry gives the area to search, the colour beneath the text and the text colour
    // expected there.
    std::vector<Text> texts {
        { "title", { 20, 10, 120, 20 }, headerBar, juce::Colours::white },
        { "caption", { 610, 50, 120, 20 }, background, juce::Colour (0xffa0afbe) },
        { "footer", { 20, 292, 150, 20 }, background, juce::Colour (0xff00a8cc) },
        { "bypass text", { 576, 8, 43, 24 }, headerBar, juce::Colours::white },
    };

    // Labels follow the faders' 55 px pitch, starting at x = 35. Band 5 alone takes the 1 kHz
    // label colour.
    for (auto band = 0; band < 10; ++band)
        texts.push_back ({ "band label " + juce::String (band), { 35 + 55 * band, 52, 50, 20 }, background,
                           band == 5 ? oneKilohertzLabel : bandLabel });

    for (const auto& text : texts)
    {
        // A value above 0.9 means at least one pixel shows the ink almost solid, so the text is
        // drawn in that colour.
        EXPECT_GT (strongestInk (image, text.area, text.under, text.ink), 0.9f) << text.what;

        if (text.what.startsWith ("band label"))
        {
            // The label must barely show the other label colour, which proves the colour was
            // chosen per band rather than matched by chance.
            const auto otherLabelColour = text.ink == bandLabel ? oneKilohertzLabel : bandLabel;
            EXPECT_LT (strongestInk (image, text.area, text.under, otherLabelColour), 0.5f) << text.what << " in the other colour";
        }
    }

    // Nothing is painted left of the bypass text area, beside the box.
    EXPECT_LT (strongestInk (image, { 570, 8, 6, 24 }, headerBar, juce::Colours::white), 0.5f);
}

TEST_F (SovanyEditor, LaysOutItsControlsAsFixed)
{
    EXPECT_EQ (editor->getWidth(), 740);
    EXPECT_EQ (editor->getHeight(), 320);
    EXPECT_FALSE (editor->isResizable());

    juce::StringArray order;
    for (auto* component : editor->getChildren())
        order.add (describe (*component));

    // The order the children were added in, which is also the order child() searches.
    EXPECT_EQ (order, juce::StringArray ({ "BYPASS", "Donate", "?", "Save Preset", "Load Preset", "SLIDER_0", "SLIDER_1",
                                           "SLIDER_2", "SLIDER_3", "SLIDER_4", "SLIDER_5", "SLIDER_6", "SLIDER_7",
                                           "SLIDER_8", "SLIDER_9", "drive" }));

    struct Row
    {
        juce::String control;
        juce::Rectangle<int> bounds;
        bool ownLook;
        // Each Row states the bounds, whether the control uses LookGraficoOlsk, and for sliders
        // the style and value-box bounds.
        juce::Slider::SliderStyle style = juce::Slider::LinearHorizontal; // sliders only
        juce::Rectangle<int> box {};                                      // value box inside the slider
    };

    // Controls with ownLook false must use the default look-and-feel itself, which check() tests
    // separately.
    std::vector<Row> rows {
        { "Load Preset", { 160, 8, 90, 24 }, false },
        { "Save Preset", { 260, 8, 90, 24 }, false },
        { "BYPASS", { 540, 8, 75, 24 }, true },
        { "Donate", { 625, 8, 65, 24 }, false },
        { "?", { 700, 8, 25, 24 }, false },
        { "drive", { 625, 110, 90, 120 }, true, juce::Slider::RotaryHorizontalVerticalDrag, { 12, 104, 65, 16 } },
    };

    // The box's requested 55 px are limited to the fader's 50.
    for (auto band = 0; band < 10; ++band)
        rows.push_back ({ "SLIDER_" + juce::String (band), { 35 + 55 * band, 75, 50, 205 }, true,
                          juce::Slider::LinearVertical, { 0, 189, 50, 16 } });

    auto& defaultLook = juce::LookAndFeel::getDefaultLookAndFeel();

    // The same expectations run before and after a resize, so any layout that followed the
    // editor's size would fail the second pass.
    auto check = [&] (const char* when)
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE (row.control + " " + when);
            auto& control = child (row.control);
            EXPECT_EQ (control.getBounds(), row.bounds);
            EXPECT_TRUE (control.isVisible());
            EXPECT_EQ (dynamic_cast<LookGraficoOlsk*> (&control.getLookAndFeel()) != nullptr, row.ownLook);

            if (! row.ownLook)
            {
                EXPECT_EQ (&control.getLookAndFeel(), &defaultLook);
            }

            if (auto* s = dynamic_cast<juce::Slider*> (&control))
            {
                EXPECT_EQ (s->getSliderStyle(), row.style);
                EXPECT_EQ (s->getTextBoxPosition(), juce::Slider::TextBoxBelow);
                EXPECT_TRUE (s->isTextBoxEditable());
                // Faders ask for 55 px boxes and the drive for 65. The drive's 65 px box centres
                // in its 90 px width at x = 12.
                EXPECT_EQ (s->getTextBoxWidth(), row.style == juce::Slider::LinearVertical ? 55 : 65);
                EXPECT_EQ (s->getTextBoxHeight(), 16);
                EXPECT_EQ (valueBox (*s).getBounds(), row.box);
            }
        }
    };

    check ("as opened");
    // The editor itself keeps the default look; only the marked children carry LookGraficoOlsk.
    EXPECT_EQ (&editor->getLookAndFeel(), &defaultLook);
    EXPECT_EQ (child ("BYPASS").getName(), "");

    // Bounds must stay fixed even though the editor is not resizable and the host forces a new
    // size.
    editor->setSize (900, 500);
    check ("after the host resized it");
}

TEST_F (SovanyEditor, EachFaderDrivesItsOwnBand)
{
    for (auto band = 0; band < 10; ++band)
    {
        SCOPED_TRACE (band);
        // Choice 2 shows as "-4 dB". Synchronous notification makes the parameter update before
        // the checks below.
        fader (band).setValue (2.0, juce::sendNotificationSync);

        for (auto other = 0; other < 10; ++other)
            EXPECT_EQ (valueOf (processor, "BAND_" + juce::String (other)), other == band ? 2.0f : 4.0f) << other;

        EXPECT_EQ (valueBox (fader (band)).getText(), "-4 dB");
        // Each fader is restored to the default 4, so later iterations see every other band at 4.
        fader (band).setValue (4.0, juce::sendNotificationSync);
    }

    // The fourth from the left, at x = 200, is the 250 Hz band.
    EXPECT_EQ (child ("SLIDER_3").getX(), 200);

    // A fader steps through the nine choices.
    EXPECT_EQ (fader (0).getMinimum(), 0.0);
    // Range 0..8 with step 1 gives the nine choices.
    EXPECT_EQ (fader (0).getMaximum(), 8.0);
    EXPECT_EQ (fader (0).getInterval(), 1.0);
}

TEST_F (SovanyEditor, ValueBoxesShowAndTakeTheChoiceTexts)
{
    // Typed text selects the choice it names.
    valueBox (fader (1)).setText ("+9 dB", juce::sendNotificationSync);
    // "+9 dB" is the text of choice 7, so typing it selects index 7.
    EXPECT_EQ (valueOf (processor, "BAND_1"), 7.0f);
    EXPECT_EQ (valueBox (fader (1)).getText(), "+9 dB");

    // A change from the host moves the fader and its box.
    setParameter (processor, "BAND_6", 0.0f);
    // The host sets choice 0, and the fader and its box must both follow it.
    EXPECT_EQ (fader (6).getValue(), 0.0);
    EXPECT_EQ (valueBox (fader (6)).getText(), "-12 dB");

    slider ("drive").setValue (37.5, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (processor, "DRIVE"), 37.5f);
    // The drive's box shows two decimals.
    EXPECT_EQ (valueBox (slider ("drive")).getText(), "37.50");
}

TEST_F (SovanyEditor, DoubleClickReturnsAFaderToZeroDb)
{
    for (auto band = 0; band < 10; ++band)
    {
        SCOPED_TRACE (band);
        // Even bands start at the bottom (0) and odd bands at the top (8), so the reset is checked
        // from both ends.
        setParameter (processor, "BAND_" + juce::String (band), band % 2 == 0 ? 0.0f : 8.0f);

        doubleClick (fader (band));

        EXPECT_EQ (valueOf (processor, "BAND_" + juce::String (band)), 4.0f);
        EXPECT_EQ (valueBox (fader (band)).getText(), "0 dB");
    }
}

TEST_F (SovanyEditor, BypassToggleSelectsTheBypassChoice)
{
    auto& bypass = button ("BYPASS");

    bypass.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (processor, "BYPASS_GLOBAL"), 1.0f);
    EXPECT_EQ (processor.apvts.getParameter ("BYPASS_GLOBAL")->getCurrentValueAsText(), "Bypass");

    bypass.setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (processor, "BYPASS_GLOBAL"), 0.0f);
    EXPECT_EQ (processor.apvts.getParameter ("BYPASS_GLOBAL")->getCurrentValueAsText(), "Attivo");
}

TEST_F (SovanyEditor, ANewEditorShowsTheValuesAsTheyAreNow)
{
    // The editor is destroyed before the parameters change, so the new editor can only learn the
    // values by reading them when it is built.
    editor.reset();

    setParameter (processor, "BAND_8", 1.0f);
    setParameter (processor, "DRIVE", 25.0f);
    setParameter (processor, "BYPASS_GLOBAL", 1.0f);

    editor.reset (processor.createEditorIfNeeded());
    EXPECT_EQ (fader (8).getValue(), 1.0);
    EXPECT_EQ (valueBox (fader (8)).getText(), "-9 dB");
    EXPECT_EQ (slider ("drive").getValue(), 25.0);
    // Choice 1 of the bypass parameter maps to the toggle's on state.
    EXPECT_TRUE (button ("BYPASS").getToggleState());
}

TEST_F (SovanyEditor, ClosingWithAPresetDialogOpenDropsItsResult)
{
    const JuceFileDialogsOnly juceDialogs; // the test drives JUCE's own dialog

    struct Case
    {
        const char* buttonText;
        const char* title;
        const char* fileName;
        const char* confirmText;
        bool closeEditorFirst;
    };

    // Each button is run twice: once with the dialog confirmed, and once with the editor closed
    // while the dialog is still open.
    const Case cases[] {
        { "Save Preset", "Salva il tuo Preset di Sovnay...", "Warm", "Save", false },
        { "Save Preset", "Salva il tuo Preset di Sovnay...", "Warm", "Save", true },
        { "Load Preset", "Carica un Preset di Sovnay...", "Bright.xml", "Open", false },
        { "Load Preset", "Carica un Preset di Sovnay...", "Bright.xml", "Open", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.buttonText) + (c.closeEditorFirst ? ", editor closed" : ", dialog confirmed"));

        // The application-data folder, and with it the preset folder, lies in the home folder.
        const TemporaryHome home;
        const auto presetFolder = home / ".config/quorvane/Sovnay/user presets";

        // Writes Bright.xml with BAND_2 at choice 8, so a load shows up as BAND_2 leaving its
        // default 4.
        SovanyAudioProcessor source; // a preset with BAND_2 at +12 dB, to load
        setParameter (source, "BAND_2", 8.0f);
        presetFolder.createDirectory();
        quorvane::writePreset (source.apvts, presetFolder.getChildFile ("Bright.xml"));

        SovanyAudioProcessor target;
        std::unique_ptr<juce::AudioProcessorEditor> targetEditor (target.createEditorIfNeeded());
        // The editor must report the preset folder under the temporary home.
        EXPECT_EQ (dynamic_cast<SovanyAudioProcessorEditor&> (*targetEditor).getPresetFolder(), presetFolder);

        // Clicks the button whose text matches the case.
        for (auto* component : targetEditor->getChildren())
            if (describe (*component) == c.buttonText)
                dynamic_cast<juce::Button*> (component)->triggerClick();

        // Types the file name into the open dialog without confirming it.
        ASSERT_TRUE (fillInFileDialog (c.title, presetFolder, c.fileName));

        if (c.closeEditorFirst)
        {
            targetEditor.reset();
            // Pumping messages gives the dialog's closing a chance to run before the check that it
            // has gone.
            pumpMessages (100);
            EXPECT_EQ (findFileDialog(), nullptr);
        }
        else
        {
            confirmFileDialog (c.confirmText);
        }

        if (juce::String (c.buttonText) == "Save Preset")
        {
            const std::vector<std::string> unchanged { "Bright.xml" }, saved { "Bright.xml", "Warm.xml" };
            // A confirmed save adds Warm.xml; after closing the editor, only Bright.xml remains.
            EXPECT_EQ (filesBelow (presetFolder), c.closeEditorFirst ? unchanged : saved);
        }
        else
        {
            // A confirmed load sets choice 8; a dropped one leaves the default 4.
            EXPECT_EQ (valueOf (target, "BAND_2"), c.closeEditorFirst ? 4.0f : 8.0f);
        }
    }
}

TEST_F (SovanyEditor, HelpAndDonateOpenSovanysPagesAndHelpBox)
{
    // The donate link and the manual link are built from the build's configured hosts. The last
    // argument is the help box's title.
    expectHelpAndDonateButtons (button ("Donate"), button ("?"), "https://" + quorvane::BuildSettings::donationHost() + "/quorvane",
                                "https://" + quorvane::BuildSettings::makerWebHost() + "/plugins/downloads/Manual_Sovany.pdf",
                                "Sovnay Help");
}

TEST_F (SovanyEditor, ScreenshotAsBuilt)
{
    // The screenshot is read back from disk, to check that the saved file holds the full 740 by
    // 320 editor.
    const auto file = saveScreenshot (renderComponent (*editor), "sovany-editor");
    EXPECT_TRUE (file.existsAsFile());

    const auto image = juce::ImageFileFormat::loadFrom (file);
    EXPECT_EQ (image.getWidth(), 740);
    EXPECT_EQ (image.getHeight(), 320);
}

//==============================================================================
juce::Image renderFader (const juce::String& name, juce::Slider::SliderStyle style = juce::Slider::LinearVertical)
{
    // Draws one 50 by 205 fader directly through LookGraficoOlsk with sliderPos 100.5. The other
    // geometry arguments are zero, because the geometry test shows they are ignored.
    LookGraficoOlsk look;
    juce::Slider fader (style, juce::Slider::NoTextBox);
    fader.setName (name);
    fader.setRange (0.0, 8.0, 1.0);
    fader.setValue (4.0);
    fader.setSize (50, 205);
    fader.setLookAndFeel (&look);

    juce::Image image (juce::Image::ARGB, 50, 205, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (background);
    look.drawLinearSlider (g, 0, 0, 50, 205, 100.5f, 0.0f, 0.0f, style, fader);

    // Detaches the look from the slider before returning the image.
    fader.setLookAndFeel (nullptr);
    return image;
}

// Compares every pixel within a's size, then requires both images to have equal bounds.
bool sameImages (const juce::Image& a, const juce::Image& b)
{
    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return a.getBounds() == b.getBounds();
}

TEST (LookGraficoOlsk, RedCapOnlyForTheFaderNamedSlider5)
{
    // Only the exact name SLIDER_5 gets the red cap. Case, a leading space, a longer name and an
    // empty name all get the light cap.
    const std::pair<juce::String, juce::Colour> rows[] {
        { "SLIDER_5", redCap },  { "SLIDER_4", lightCap }, { "SLIDER_50", lightCap },
        { "slider_5", lightCap }, { " SLIDER_5", lightCap }, { "", lightCap },
    };

    // (20, 97) lies inside the cap, which runs from 94.5 to 106.5 for sliderPos 100.5.
    for (const auto& [name, colour] : rows)
        EXPECT_EQ (pixelAt (renderFader (name), 20, 97), colour) << "'" << name << "'";
}

TEST (LookGraficoOlsk, FaderGeometryComesFromTheSliderNotTheArguments)
{
    // sliderPos 100.5: cap from 94.5 to 106.5, line at y = 100.
    const auto image = renderFader ("SLIDER_1");

    // Groove x 22-27 and y up to 192, ticks x 17-32 at y 12 and 193, cap x 13-36, and the line x
    // 15-34 on row 100 only.
    const std::pair<juce::Point<int>, juce::Colour> probes[] {
        { { 24, 8 }, background }, { { 24, 50 }, grooveFill }, { { 24, 192 }, grooveFill }, { { 24, 196 }, background },
        { { 22, 50 }, grooveOutline }, { { 27, 50 }, grooveOutline }, { { 21, 50 }, background }, { { 28, 50 }, background },
        { { 17, 12 }, tick }, { { 32, 12 }, tick }, { { 16, 12 }, background }, { { 33, 12 }, background },
        { { 17, 193 }, tick }, { { 32, 193 }, tick }, { { 16, 193 }, background }, { { 33, 193 }, background },
        { { 24, 193 }, grooveFill.overlaidWith (juce::Colour (0x66505f6e)) },
        { { 20, 93 }, background }, { { 20, 95 }, lightCap }, { { 20, 105 }, lightCap }, { { 20, 107 }, background },
        { { 12, 100 }, background }, { { 13, 100 }, lightCap }, { { 36, 100 }, lightCap }, { { 37, 100 }, background },
        { { 15, 100 }, capLine }, { { 34, 100 }, capLine }, { { 14, 100 }, lightCap }, { { 35, 100 }, lightCap },
        { { 15, 101 }, lightCap }, { { 15, 99 }, lightCap },
    };

    for (const auto& [point, colour] : probes)
        EXPECT_EQ (pixelAt (image, point.x, point.y), colour) << point.toString();

    // Everything but sliderPos and the slider itself is ignored, the style included.
    LookGraficoOlsk look;
    juce::Slider fader (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    fader.setName ("SLIDER_1");
    fader.setSize (50, 205);

    juce::Image other (juce::Image::ARGB, 50, 205, true, juce::SoftwareImageType());
    {
        juce::Graphics g (other);
        g.fillAll (background);
        // Wrong bounds, limits and style, yet the image must match, because the drawing uses only
        // sliderPos and the slider's own size.
        look.drawLinearSlider (g, 7, 30, 11, 40, 100.5f, 3.0f, 190.0f, juce::Slider::LinearHorizontal, fader);
    }
    EXPECT_TRUE (sameImages (image, other));
    EXPECT_TRUE (sameImages (image, renderFader ("SLIDER_1", juce::Slider::LinearBar)));
}

TEST (LookGraficoOlsk, ToggleIgnoresHoverAndPress)
{
    LookGraficoOlsk look;
    // The toggle is drawn at the bypass control's 75 by 24 size over the header colour.
    juce::ToggleButton toggle ("BYPASS");
    toggle.setSize (75, 24);

    auto draw = [&] (bool highlighted, bool down)
    {
        juce::Image image (juce::Image::ARGB, 75, 24, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.fillAll (headerBar);
        look.drawToggleButton (g, toggle, highlighted, down);
        return image;
    };

    const auto idle = draw (false, false);
    // All four hover and press combinations must give the same image.
    EXPECT_TRUE (sameImages (idle, draw (true, false)));
    EXPECT_TRUE (sameImages (idle, draw (false, true)));
    EXPECT_TRUE (sameImages (idle, draw (true, true)));

    // Box (2, 2, 27.2, 20) with its outline; the text from x = 36.
    EXPECT_EQ (pixelAt (idle, 15, 12), juce::Colour (0xff3c4650));
    // Rows outside the box show the header bar unchanged.
    EXPECT_EQ (pixelAt (idle, 15, 0), headerBar);
    EXPECT_EQ (pixelAt (idle, 31, 12), headerBar);
    // No white text appears between the box and x = 36, while strong white ink appears from x = 36
    // onwards.
    EXPECT_LT (strongestInk (idle, { 30, 0, 6, 24 }, headerBar, juce::Colours::white), 0.5f);
    EXPECT_GT (strongestInk (idle, { 36, 0, 39, 24 }, headerBar, juce::Colours::white), 0.9f);
}

TEST_F (SovanyEditor, DriveKnobIsLookAndFeelV4sOwn)
{
    // Sets the drive through the parameter so the editor's slider follows it, at 37.
    setParameter (processor, "DRIVE", 37.0f);
    auto& drive = slider ("drive");

    // A stock LookAndFeel_V4 slider with the drive's range, value, text box and size, rendered for
    // comparison.
    juce::LookAndFeel_V4 stock;
    juce::Slider reference (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TextBoxBelow);
    reference.setLookAndFeel (&stock);
    reference.setRange (0.0, 100.0, 0.01);
    reference.setValue (37.0);
    reference.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 65, 16);
    reference.setSize (drive.getWidth(), drive.getHeight());

    const auto knob = renderComponent (drive);
    const auto expected = renderComponent (reference);
    reference.setLookAndFeel (nullptr);

    // An identical render shows that the drive's own look draws the rotary knob exactly as
    // LookAndFeel_V4 does.
    EXPECT_TRUE (sameImages (knob, expected));
}

//==============================================================================
TEST (SovanyEditorHost, OpensAt740By320AndSurvivesReopeningWhileAudioRuns)
{
    // Loads the built plug-in bundle through a host, not the processor class directly.
    auto plugin = loadPlugin (bundleToTest (SOVANY_PLUGIN_PATH));
    ASSERT_NE (plugin, nullptr);

    // Opens and closes the editor four times while audio processes, returning each editor's
    // bounds.
    const auto sizes = openAndCloseEditorWhileProcessing (*plugin, 4);
    ASSERT_EQ (sizes.size(), 4u);

    // Every opening must report 740 by 320 at the origin.
    for (const auto& size : sizes)
        EXPECT_EQ (size, juce::Rectangle<int> (0, 0, 740, 320));
}
} // namespace
