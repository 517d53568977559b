#include "datetime/TzNameTables.h"

// Windows zone names, grouped by offset and summer-time class.
constinit const std::array<TzNameEntry, 106> winZoneNameTable{{
    {"Dateline Standard Time", "DATELSTD", -720, 2},

    {"Samoa Standard Time", "SAMOSTD", -660, 2},

    {"Aleutian Standard Time", "ALEUSTD", -600, 2},
    {"Hawaiian Standard Time", "HAWAISTD", -600, 2},

    {"Alaskan Standard Time", "ALASKASTD", -540, 2},

    {"Pacific Standard Time", "PACIFSTD", -480, 2},

    {"US Mountain Standard Time", "USMNTSTD", -420, 2},
    {"Mountain Standard Time", "MNTSTD", -420, 2},
    {"Yukon Standard Time", "YUKONSTD", -420, 2},

    {"Central Standard Time", "CENTRALSTD", -360, 2},
    {"Central Standard Time (Mexiko)", "CENTRALMEXSTD", -360, 2},
    {"Central America Standard Time", "CENTRALAMSTD", -360, 2},
    {"Easter Island Standard Time", "EASTISLSTD", -360, 2},

    {"Canada Central Standard Time", "CANADCTRLSTD", -360, 3},

    {"SA Pacific Standard Time", "SAPACIFSTD", -300, 2},
    {"Eastern Standard Time (Mexico)", "EASTSTDMEX", -300, 2},
    {"Eastern Standard Time", "EASTSTD", -300, 2},
    {"US Eastern Standard Time", "USEASTSTD", -300, 2},
    {"U.S. Eastern Standard Time", "USAEASTSTD", -300, 2},
    {"Haiti Standard Time", "HAITISTD", -300, 2},
    {"Cuba Standard Time", "CUBASTD", -300, 2},
    {"Turks And Caicos Standard Time", "TURCAISTD", -300, 2},

    {"Paraguay Standard Time", "PARAGSTD", -240, 2},
    {"Atlantic Standard Time", "ATLANTSTD", -240, 2},
    {"Venezuela Standard Time", "VENEZSTD", -240, 2},
    {"Central Brazilian Standard Time", "CTRLBRAZSTD", -240, 2},
    {"SA Western Standard Time", "SAWESTSTD", -240, 2},
    {"Pacific SA Standard Time", "PACIFSASTD", -240, 2},

    {"Newfoundland Standard Time", "NEWFDLSTD", -210, 2},

    {"Tocantins Standard Time", "TOCANSTD", -180, 2},
    {"E.South America Standard Time", "ESOUAMSTD", -180, 2},
    {"Argentina Standard Time", "ARGENTSTD", -180, 2},
    {"SA Eastern America Standard Time", "SAEASTSTD", -180, 2},
    {"Greenland Standard Time", "GREENLSTD", -180, 2},
    {"Montevideo Standard Time", "MONTEVISTD", -180, 2},
    {"Magallanes Standard Time", "MAGALLSTD", -180, 2},
    {"Bahia Standard Time", "BAHIASTD", -180, 2},
    {"Saint Pierre Standard Time", "STPIERSTD", -180, 2},

    {"Azores Standard Time", "AZORSTD", -60, 1},

    {"Cape Verde Standard Time", "CAPVERSTD", -60, 3},

    // UTC and Greenwich Standard Time (Reykjavik, West Africa) never have summer time.
    {"UTC", "UTC", 0, 3},
    // London's zone, with summer time, under the key that calendars store for it; the key GMTSTD,
    // stored for a while, names it too.
    {"GMT Standard Time", "GMT", 0, 0},
    {"GMT Standard Time", "GMTSTD", 0, 0},
    {"Greenwich Standard Time", "GREENWSTD", 0, 3},

    {"Sao Tome Standard Time", "SAOTOMSTD", 0, 2},
    {"Morocco Standard Time", "MOROCSTD", 0, 2},

    {"W. Europe Standard Time", "WEUROSTD", 60, 0},
    {"Central Europe Standard Time", "CEUROSTD", 60, 0},
    {"Central European Standard Time", "CEUROPSTD", 60, 0},
    {"Romance Standard Time", "ROMANCESTD", 60, 0},

    {"W. Central Africa Standard Time", "WCAFRISTD", 60, 3},
    {"Central Africa Standard Time", "WCAFRISTD", 60, 3},

    {"Jordan Standard Time", "JORDANSTD", 120, 2},
    {"GTB Standard Time", "GTBSTD", 120, 2},
    {"Middle East Standard Time", "MIDEASTSTD", 120, 2},
    {"E. Europe Standard Time", "EEUROSTD", 120, 2},
    {"Syria Standard Time", "SYRSTD", 120, 2},
    {"West Bank Standard Time", "WBANKSTD", 120, 2},
    {"FLE Standard Time", "FLESTD", 120, 2},
    {"Israel Standard Time", "ISRASTD", 120, 2},
    {"South Sudan Standard Time", "SSUDSTD", 120, 2},
    {"Kaliningrad Standard Time", "KALINSTD", 120, 2},
    {"Sudan Standard Time", "SUDANSTD", 120, 2},
    {"Libya Standard Time", "LIBYASTD", 120, 2},

    {"South Africa Standard Time", "SAFRISTD", 120, 3},
    {"Egypt Standard Time", "EGYPTSTD", 120, 3},
    {"Namibia Standard Time", "NAMIBSTD", 120, 3},

    {"Nambibia Standard Time", "NAMISTD", 120, 4},

    {"Volgograd Standard Time", "VOLGOSTD", 180, 2},

    {"Arabic Standard Time", "ARABICSTD", 180, 3},
    {"Arab Standard Time", "ARABSTD", 180, 3},
    {"Belarus Standard Time", "BELARSTD", 180, 3},
    {"Russian Standard Time", "RUSSSTD", 180, 3},
    {"E. Africa Standard Time", "EAFRISTD", 180, 3},

    {"Turkey Standard Time", "TURKEYSTD", 180, 4},

    {"Iran Standard Time", "IRANSTD", 210, 3},

    {"Arabian Standard Time", "ARABIANSTD", 240, 2},
    {"Astrakhan Standard Time", "ASTRAKSTD", 240, 2},
    {"Azerbaijan Standard Time", "AZERBSTD", 240, 2},
    {"Caucasus Standard Time", "CAUCASTD", 240, 2},
    {"Russia Time Zone 3", "RUSSTZ3", 240, 2},
    {"Mauritius Standard Time", "MAURISTD", 240, 2},
    {"Saratov Standard Time", "SARATSTD", 240, 2},
    {"Georgian Standard Time", "GEORGSTD", 240, 2},

    {"Afghanistan Standard Time", "AFGHANSTD", 270, 2},

    {"Sri Lanka Standard Time", "SRILANSTD", 330, 3},
    // India keeps UTC+5:30 all year: 390 would move every time of this zone by an hour.
    {"Indian Standard Time", "INDIANSTD", 330, 3},

    {"Nepal Standard Time", "NEPALSTD", 345, 3},

    {"Myanmar Standard Time", "MYANMARSTD", 390, 3},

    {"Indochina Time", "INDOCHINA", 420, 3},
    {"S.E. Asia Standard Time", "SEASIASTD", 420, 3},

    {"China Standard Time", "CHINASTD", 480, 3},
    {"Singapore Standard Time", "SINGAPSTD", 480, 3},
    {"Taipei Standard Time", "TAIPEISTD", 480, 3},
    {"Malaysia Time", "MALAYSIA", 480, 3},
    {"Philippines Time", "PHILIPPINES", 480, 3},
    {"Philippine Standard Time", "PHILIPPSTD", 480, 3},

    {"Tokyo Standard Time", "TOKYOSTD", 540, 3},
    {"Korea Standard Time", "KOREASTD", 540, 3},
    {"Yakutsk Standard Time", "YAKUTSKSTD", 540, 3},

    {"Cen. Australia Standard Time", "CENAUSTRALSTD", 570, 2},

    {"Vladivostok Standard Time", "VLADIVOSTOKSTD", 600, 3},
    {"E. Australia Standard Time", "EAUSTRALSTD", 600, 3},
    {"A.U.S. Eastern Standard Time", "AUSEASTSTD", 600, 3},

    {"New Zealand Standard Time", "NEWZEALSTD", 720, 2},
    {"Fiji Standard Time", "FIJISTD", 720, 2},
}};
