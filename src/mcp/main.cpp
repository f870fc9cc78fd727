// zyv-mcp: the Model Context Protocol server for a running zyv. Not built yet.
#include <cstdio>

int main() {
    std::fputs("zyv-mcp: the MCP server is not built yet\n", stderr);
    return 1;
}
