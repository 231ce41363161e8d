#include "online/OutgoingProxy.h"

#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace {

const QUrl kTarget("https://files.example.org/a");

// The variables that the system's setting is read from here; they go with the test.
class Environment {
public:
    Environment(const char *name, const char *value)
        : m_name(name)
    {
        qputenv(name, value);
    }
    ~Environment() { qunsetenv(m_name); }
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    const char *m_name;
};

ProxyConfiguration stored(bool enabled, int type, const char *host, const char *port)
{
    return {enabled, type, host, port, "jo", "secret"};
}

TEST(OutgoingProxyTest, TheSystemsProxyIsFoundWithItsLogin)
{
    const Environment proxy("https_proxy", "http://jo:secret@proxy.example.org:3128");
    const ProxyInfo info = systemProxy();
    EXPECT_EQ(info.host, "proxy.example.org");
    EXPECT_EQ(info.port, 3128);
    EXPECT_EQ(info.user, "jo");
    EXPECT_EQ(info.password, "secret");
    EXPECT_EQ(systemProxyRoute(kTarget).kind, ProxyKind::Http);
}

TEST(OutgoingProxyTest, ASystemsSocksProxyIsToldAsOne)
{
    const Environment proxy("https_proxy", "socks5://proxy.example.org:1080");
    EXPECT_EQ(systemProxyRoute(kTarget).kind, ProxyKind::Socks5);
}

TEST(OutgoingProxyTest, ASystemWithoutAProxyHasNoHost)
{
    EXPECT_EQ(systemProxy().host, "");
    EXPECT_EQ(systemProxyRoute(kTarget).kind, ProxyKind::None);
}

TEST(OutgoingProxyTest, TheStoredChoiceMeansARoute)
{
    const Environment proxy("https_proxy", "http://system.example.org:3128");
    struct Row {
        const char *name;
        ProxyConfiguration stored;
        QUrl target;
        ProxyKind kind;
        const char *host;
        int port;
    };
    const QUrl here("https://127.0.0.1:32080/");
    const Row rows[] = {
        {"off", stored(false, 1, "p.example.org", "8080"), kTarget, ProxyKind::None, "", 0},
        {"of the system", stored(true, 0, "", ""), kTarget, ProxyKind::Http, "system.example.org", 3128},
        {"HTTP", stored(true, 1, " p.example.org ", "8080"), kTarget, ProxyKind::Http, "p.example.org", 8080},
        {"SOCKS", stored(true, 2, "::1", "1080"), kTarget, ProxyKind::Socks5, "::1", 1080},
        {"this machine", stored(true, 1, "p.example.org", "8080"), here, ProxyKind::None, "", 0},
        {"this machine by name", stored(true, 0, "", ""), QUrl("http://LocalHost/"), ProxyKind::None, "", 0},
    };
    for (const Row &row : rows) {
        const ProxyRoute route = proxyRouteFor(row.stored, row.target);
        EXPECT_EQ(route.kind, row.kind) << row.name;
        EXPECT_EQ(route.info.host, row.host) << row.name;
        EXPECT_EQ(route.info.port, row.port) << row.name;
    }
    EXPECT_TRUE(TestLog::infoLines().isEmpty());
}

TEST(OutgoingProxyTest, AnUnusableAddressIsLoggedAndMeansNoProxy)
{
    const ProxyConfiguration rows[] = {stored(true, 1, "", "8080"), stored(true, 1, "p", "0"),
                                       stored(true, 2, "p", "65536"), stored(true, 2, "p", "x"),
                                       stored(true, 7, "p", "80")};
    int lines = 0;
    for (const ProxyConfiguration &row : rows) {
        EXPECT_EQ(proxyRouteFor(row, kTarget).kind, ProxyKind::None) << qPrintable(row.host + row.port);
        EXPECT_EQ(TestLog::infoLines().size(), ++lines);
        EXPECT_FALSE(TestLog::infoLines().constLast().contains("secret"));
    }
}

} // namespace
