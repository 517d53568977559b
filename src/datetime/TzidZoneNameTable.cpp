#include "datetime/TzNameTables.h"

#include "foundation/Cp1252.h"

// Olson names and abbreviations, grouped by offset and summer-time class.
constinit const std::array<TzNameEntry, 183> tzidZoneNameTable{{
    {"Pacific/Honolulu", "HONOLULU", -600, 3},

    {"America/Anchorage", "ANCHORAGE", -540, 2},
    {"AST", "AST", -540, 2},

    {"America/Los_Angeles", "LOSANG", -480, 2},
    {"America/Tijuana", "TIJUANA", -480, 2},
    {"America/Vancouver", "VANCOUVER", -480, 2},
    {"PST", "PST", -480, 2},

    {"America/Dawson_Creek", "DAWSON", -420, 2},
    {"America/Denver", "DENVER", -420, 2},
    {"America/Mazatlan", "MAZATLAN", -420, 2},
    {"America/Phoenix", "PHOENIX", -420, 2},
    {"America/Chihuahua", "CHIHUAHUA", -420, 2},
    {"America/Edmonton", "EDMONTON", -420, 2},
    {"MST", "MST", -420, 2},
    {"PNT", "PNT", -420, 2},

    {"America/Belize", "BELIZE", -360, 2},
    {"America/Chicago", "CHICAGO", -360, 2},
    {"America/Mexico_City", "MEXICOCITY", -360, 2},
    {"America/Monterrey", "MONTERREY", -360, 2},
    {"America/Winnipeg", "WINNIPEG", -360, 2},
    {"CST", "CST", -360, 2},

    {"America/Costa_Rica", "COSTARICA", -360, 3},
    {"America/El_Salvador", "ELSALVADOR", -360, 3},
    {"America/Guatemala", "GUATEMALA", -360, 3},
    {"America/Managua", "MANAGUA", -360, 3},
    {"America/Regina", "REGINA", -360, 3},
    {"America/Tegucigalpa", "TEGUCIGALPA", -360, 3},

    {"America/New_York", "NEWYORK", -300, 2},
    {"America/Cayman", "CAYMAN", -300, 2},
    {"America/Grand_Turk", "GRANDTURK", -300, 2},
    {"America/Indianapolis", "INDIANAPOL", -300, 2},
    {"America/Indiana/Indianapolis", "INDIANAPOL2", -300, 2},
    {"America/Montreal", "MONTREAL", -300, 2},
    {"America/Nassau", "NASSAU", -300, 2},
    {"America/Port-au-Prince", "PORTAUPR", -300, 2},
    {"EST", "EST", -300, 2},
    {"IET", "IET", -300, 2},

    {"America/Jamaica", "JAMAICA", -300, 3},
    {"America/Panama", "PANAMA", -300, 3},
    {"America/Bogota", "BOGOTA", -300, 3},

    {"America/Halifax", "HALIFAX", -240, 2},
    {"America/Santiago", "SANTIAGO", -240, 2},

    {"America/La_Paz", "LAPAZ", -240, 3},

    {"America/St_Johns", "STJOHNS", -210, 2},

    {"America/Godthab", "GODTHAB", -180, 2},

    {"America/Sao_Paulo", "SAOPAULO", -180, 3},
    {"America/Argentina/Buenos_Aires", "BUENOSAIRES", -180, 3},

    {"Atlantic/Azores", "AZORES", -60, 1},

    {"Etc/GMT1", "ETCGMT1", -60, 3},
    {"Atlantic/Cape_Verde", "CAPEVERDE", -60, 3},

    {"GB", "GB", 0, 0},
    {"WET", "WET", 0, 0},

    {"Europe/Belfast", "BELF", 0, 1},
    {"Europe/Dublin", "DUBLIN", 0, 1},
    {"Europe/Guernsey", "GUERN", 0, 1},
    {"Europe/Isle_of_Man", "IOFMAN", 0, 1},
    {"Europe/Jersey", "JERSEY", 0, 1},
    {"Europe/Lisbon", "LISBON", 0, 1},
    {"Europe/London", "LONDON", 0, 1},

    {"Africa/Casablanca", "CASABLANCA", 0, 2},

    {"Etc/GMT", "ETCGMT", 0, 3},
    {"Etc/GMT0", "ETCGMT0", 0, 3},
    {"Etc/GMT-", "ETCGMT-", 0, 3},
    {"Etc/Greenwich", "ETCGREENW", 0, 3},
    {"Etc/UCT", "ETCUCT", 0, 3},
    {"Etc/Universal", "ETCUNIV", 0, 3},
    {"Etc/UTC", "ETCUTC", 0, 3},
    // UTC and GMT never have summer time: their names take the keys of their Etc names. The key
    // GMT stays London's zone ("GMT Standard Time"), as calendars store it for London's events.
    {"GMT", "ETCGMT", 0, 3},
    {"GMT0", "ETCGMT0", 0, 3},
    {"GMT-", "ETCGMT-", 0, 3},
    {"Greenwich", "ETCGREENW", 0, 3},
    {"UCT", "ETCUCT", 0, 3},
    {"Universal", "ETCUNIV", 0, 3},
    {"UTC", "ETCUTC", 0, 3},
    // The keys that calendars store for these names read without summer time too.
    {"GMT0", "GMT0", 0, 3},
    {"GMT-", "GMT-", 0, 3},
    {"Greenwich", "GREENW", 0, 3},
    {"UCT", "UCT", 0, 3},
    {"Universal", "UNIV", 0, 3},
    {"Africa/Monrovia", "MONROVIA", 0, 3},

    {"CET", "CET", 60, 0},
    {"CET", "CET", 60, 0},
    {"Europe/Amsterdam", "AMST", 60, 0},
    {"Europe/Andorra", "ANDOR", 60, 0},
    {"Europe/Belgrade", "BELGR", 60, 0},
    {"Europe/Berlin", "BERLIN", 60, 0},
    {"Europe/Bratislava", "BRATISL", 60, 0},
    {"Europe/Brussels", "BRUSS", 60, 0},
    {"Europe/Budapest", "BUDAP", 60, 0},
    {"Europe/Copenhagen", "COPENH", 60, 0},
    {"Europe/Gibraltar", "GIBRA", 60, 0},
    {"Europe/Ljubljana", "LJUBLJ", 60, 0},
    {"Europe/Luxembourg", "LUXEMB", 60, 0},
    {"Europe/Madrid", "MADRID", 60, 0},
    {"Europe/Malta", "MALTA", 60, 0},
    {"Europe/Monaco", "MONACO", 60, 0},
    {"Europe/Oslo", "OSLO", 60, 0},
    {"Europe/Paris", "PARIS", 60, 0},
    {"Europe/Podgorica", "PODGORI", 60, 0},
    {"Europe/Prague", "PRAG", 60, 0},
    {"Europe/Rome", "ROME", 60, 0},
    {"Europe/San_Marino", "SANMAR", 60, 0},
    {"Europe/Sarajevo", "SARAJ", 60, 0},
    {"Europe/Skopje", "SKOPJE", 60, 0},
    {"Europe/Stockholm", "STOCKH", 60, 0},
    {"Europe/Tirane", "TIRANE", 60, 0},
    {"Europe/Vaduz", "VADUZ", 60, 0},
    {"Europe/Vatican", "VATIC", 60, 0},
    {"Europe/Vienna", "VIENNA", 60, 0},
    {"Europe/Warsaw", "WARSAW", 60, 0},
    {"Europe/Zagreb", "ZAGREB", 60, 0},
    {"Europe/Zurich", "ZURI", 60, 0},
    {"GMT1", "GMT1", 60, 0},
    {"MET", "MET", 60, 0},
    {"Mitteleuropäische Zeit"_w1252, "MEUT", 60, 0},

    {"Etc/GMT-1", "ETCGMT-1", 60, 3},
    {"Africa/Lagos", "LAGOS", 60, 3},

    {"EET", "EET", 120, 0},
    {"EET", "EET", 120, 0},
    {"Europe/Chisinau", "CHISIN", 120, 0},

    {"Europe/Athens", "ATHEN", 120, 1},
    {"Europe/Bucharest", "BUCHAR", 120, 1},
    {"Europe/Helsinki", "HELSIN", 120, 1},
    {"Europe/Kiev", "KIEWV", 120, 1},
    {"Europe/Mariehamn", "MARIEHAMM", 120, 1},
    {"Europe/Nicosia", "NICOS", 120, 1},
    {"Europe/Riga", "RIGA", 120, 1},
    {"Europe/Sofia", "SOFIA", 120, 1},
    {"Europe/Tallinn", "TALLIN", 120, 1},
    {"Europe/Uzhgorod", "UZGHOR", 120, 1},
    {"Europe/Vilnius", "VILNI", 120, 1},
    {"Europe/Zaporozhye", "ZAPORO", 120, 1},

    {"Asia/Jerusalem", "JERUSALEM", 120, 2},

    {"Africa/Cairo", "CAIRO", 120, 3},
    {"Africa/Harare", "HARARE", 120, 3},
    {"Africa/Tripoli", "TRIPOLI", 120, 3},
    {"Africa/Windhoek", "WINDHOEK", 120, 3},

    {"Europe/Minsk", "MINSK", 180, 3},
    {"Europe/Moscow", "MOSCOW", 180, 3},
    {"Asia/Baghdad", "BAGHDAD", 180, 3},
    {"Asia/Kuwait", "KUWAIT", 180, 3},
    {"Africa/Nairobi", "NAIROBI", 180, 3},

    {"Europe/Istanbul", "ISTANB", 180, 4},
    {"Asia/Istanbul", "AISTANB", 180, 4},

    {"Asia/Tehran", "TEHRAN", 210, 3},

    {"Asia/Muscat", "MUSCAT", 240, 3},
    {"Asia/Baku", "BAKU", 240, 3},
    {"Asia/Tbilisi", "TBILISI", 240, 3},
    {"Asia/Yerevan", "YEREVAN", 240, 3},

    {"Asia/Kabul", "KABUL", 270, 3},

    {"Asia/Yekaterinburg", "YEKATERIN", 300, 3},
    {"Asia/Tashkent", "TASHKENT", 300, 3},

    {"Asia/Kolkata", "KOLKATA", 330, 3},
    {"Asia/Colombo", "COLOMBO", 330, 3},

    {"Asia/Kathmandu", "KATHMANDU", 345, 3},

    {"Asia/Almaty", "ALMATY", 360, 3},

    {"Asia/Rangun", "RANGUN", 390, 3},

    {"Asia/Novosibirsk", "NOVOSIBIRSK", 420, 3},
    {"Asia/Bangkok", "BANGKOK", 420, 3},
    {"Asia/Saigon", "SAIGON", 420, 3},
    {"Asia/Ho_Chi_Minh", "HOCHIMINH", 420, 3},
    {"Asia/Krasnoyarsk", "KRASNOYARSK", 420, 3},

    {"Asia/Shanghai", "SHANGHAI", 480, 3},
    {"Asia/Irkutsk", "IRKUTSK", 480, 3},
    {"Asia/Singapore", "SINGAPORE", 480, 3},
    {"Asia/Taipei", "TAIPEI", 480, 3},
    {"Asia/Hong_Kong", "HONGKONG", 480, 3},
    {"Asia/Kuala_Lumpur", "KUALALUM", 480, 3},
    {"Asia/Macau", "MACAU", 480, 3},
    {"Asia/Manila", "MANILA", 480, 3},
    {"Australia/Perth", "PERTH", 480, 3},

    {"Asia/Tokyo", "TOKYO", 540, 3},
    {"Asia/Seoul", "SEOUL", 540, 3},
    {"Asia/Yakutsk", "YAKUTSK", 540, 3},

    {"Australia/Adelaide", "ADELAIDE", 570, 2},

    {"Australia/Darwin", "DARWIN", 570, 3},

    {"Australia/Sydney", "SYDNEY", 600, 2},
    {"Australia/Melbourne", "MELBOURNE", 600, 2},
    {"Australia/Hobart", "HOBART", 600, 2},

    {"Asia/Vladivostok", "VLADIVOSTOK", 600, 3},
    {"Australia/Brisbane", "BRISBANE", 600, 3},

    {"Pacific/Auckland", "AUCKLAND", 720, 2},
    {"Pacific/Fiji", "FIJI", 720, 2},
}};
