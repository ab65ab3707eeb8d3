/*
 * Checks a processor's parameter list and its fixed host-facing answers, with one assertion per
 * property so that a failure names exactly what differs.
 */
#include "ProcessorChecks.h"

#include <gtest/gtest.h>

namespace quorvane::test
{
void expectParameterLayout (juce::AudioProcessorValueTreeState& state, const std::vector<ParameterRow>& rows)
{
    const auto& parameters = state.processor.getParameters();
    // The counts must match before rows and parameters are paired by index. A failed ASSERT here
    // ends the whole check.
    ASSERT_EQ (parameters.size(), (int) rows.size());

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        // Tags every failure below with the row's ID.
        SCOPED_TRACE (row.id);
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        // A limit of 100 characters keeps a long name from being shortened before the comparison.
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);

        // The default is checked three ways: normalised, converted back to the parameter's own
        // units, and as the raw value the state holds.
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), row.normalisedDefault);
        EXPECT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);
        EXPECT_EQ (state.getRawParameterValue (row.id)->load(), row.defaultValue);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, row.minimum);
        EXPECT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_EQ (range.skew, 1.0f);
        EXPECT_FALSE (range.symmetricSkew);

        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
            EXPECT_EQ (choice->choices, row.choices);
        else
            EXPECT_TRUE (row.choices.isEmpty()) << "expected a choice parameter";
    }
}

void expectFixedAnswers (juce::AudioProcessor& processor, const juce::String& name)
{
    EXPECT_EQ (processor.getName(), name);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());

    // A program change and a rename come first, so the checks below show that both are ignored.
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // Indices -1 and 7 lie outside the single program, yet they must still give an empty name.
    for (auto index : { -1, 0, 1, 7 })
        EXPECT_EQ (processor.getProgramName (index), "");
}
} // namespace quorvane::test
