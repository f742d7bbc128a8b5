// The yardstick of the page's start measurement: the smallest emscripten
// program, made into a page the same way as tarvel.html (one file, the same
// policy), that shows one line and marks itself ready as soon as its module
// runs: its first paint is that line's.

#include <emscripten/emscripten.h>

EM_JS(void, mark_ready, (), {
    document.body.append("Tarvel");
    performance.mark("tarvel-ready");
    document.documentElement.dataset.ready = "";
});

int main()
{
    mark_ready();
    return 0;
}
