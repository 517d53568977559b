// The menu texts go to the widgets only: UTF-8 by design.
const char* item = "Über Zandrel";
