/*
 * Checks the link between the city list box and the stored location. Filling the box returns the
 * name of the city that fits the location in CfgVars; reading the selection goes the other way and
 * writes name and coordinates back. Both tests change these global settings, so each holds a
 * LocationGuard.
 */
#include "dialogs/CityComboBox.h"

#include "datetime/LocationGuard.h"
#include "foundation/Cp1252.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(CityComboBox, FilledOnceAndSelectsTheChosenCity)
{
    const LocationGuard location;
    QComboBox combo;
    combo.addItem(QStringLiteral("alt"));
    bool filled = false;

    EXPECT_EQ(fillCityComboBox(&combo, filled), "Frankfurt am Main");
    EXPECT_TRUE(filled);
    // The old entry is gone and only the 56 cities remain: the box is emptied before it is filled.
    ASSERT_EQ(combo.count(), 56);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Aachen"));
    EXPECT_EQ(combo.itemText(12), QStringLiteral("Düsseldorf"));
    EXPECT_EQ(combo.itemText(55), QStringLiteral("Wuppertal"));

    // Filled already: the box is left alone. Without a chosen city, the city at the coordinates.
    combo.addItem(QStringLiteral("extra"));
    CfgVars::geoCoordCityName.clear();
    CfgVars::latitude = 53.55f;
    CfgVars::longitude = 10.01f;
    EXPECT_EQ(fillCityComboBox(&combo, filled), "Hamburg");
    EXPECT_EQ(combo.count(), 57);

    // Without a box the name of the city is still returned.
    bool noBoxFilled = false;
    EXPECT_EQ(fillCityComboBox(nullptr, noBoxFilled), "Hamburg");
}

TEST(CityComboBox, SelectedCityBecomesTheLocation)
{
    const LocationGuard location;
    QComboBox combo;
    bool filled = false;
    fillCityComboBox(&combo, filled);

    combo.setCurrentIndex(37);
    const LatLonStrs texts = getLatLonStrsOfComboSel(&combo);
    EXPECT_EQ(CfgVars::geoCoordCityName, std::string("München"_w1252));
    EXPECT_EQ(CfgVars::latitude, 48.14f);
    EXPECT_EQ(CfgVars::longitude, 11.56f);
    EXPECT_EQ(texts.latitudeStr, "48.14");
    EXPECT_EQ(texts.longitudeStr, "11.56");

    // With nothing selected the stored location stays, and the texts are made from it.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(getLatLonStrsOfComboSel(&combo).latitudeStr, "48.14");
    EXPECT_EQ(CfgVars::geoCoordCityName, std::string("München"_w1252));
}
