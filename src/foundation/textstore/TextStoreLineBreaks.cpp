#include "foundation/textstore/TextStoreLineBreaks.h"

void convertTextStoreLineBreaks(std::string& io_text)
{
    // The check looks at the text as converted so far, so "\n\n" gives two line feeds.
    for (std::size_t i = 1; i + 1 < io_text.size(); ++i) {
        if (io_text[i] == '\\' && io_text[i + 1] == 'n' && io_text[i - 1] != '\\') {
            io_text[i] = '\n';
            io_text.erase(i + 1, 1);
        }
    }
}
