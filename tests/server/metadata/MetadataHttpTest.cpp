#include "ProviderFixture.h"

#include "support/TestLog.h"

#include <QTcpServer>

#include <future>

namespace {

using Manner = StandInServer::Manner;
using Reply = StandInServer::Reply;

constexpr char kPath[] = "/3/movie/1";
constexpr char kGood[] = "{\"id\":1}";

Reply good()
{
    return {200, kGood, {}, Manner::Whole};
}

Reply failing(int status, const QList<QByteArray> &headers = {})
{
    return {status, "{}", headers, Manner::Whole};
}

Reply rude(Manner manner)
{
    return {200, kGood, {}, manner};
}

Reply redirect(const QByteArray &location)
{
    return {302, {}, {"Location: " + location}, Manner::Whole};
}

void expectFailureLines()
{
    TestLog::expectWarning(QRegularExpression(QStringLiteral("^\\[metadata\\]")));
}

class MetadataHttpTest : public ProviderFixture {
protected:
    Answer<QJsonObject> ask(MetadataHttp &http, const QString &language = QStringLiteral("en"))
    {
        return http.json(QStringLiteral("movie/1"), {}, call(language));
    }
};

int openSockets()
{
    int count = 0;
    const QFileInfoList files =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::AllEntries);
    for (const QFileInfo &file : files)
        count += file.symLinkTarget().contains(QLatin1String("socket:")) ? 1 : 0;
    return count;
}

TEST_F(MetadataHttpTest, WithoutEndpointOrKeyNothingIsSentAndNoSocketIsOpened)
{
    expectFailureLines();
    const QString endpoint = configuration.metadataEndpoint;
    const struct {
        QString endpoint;
        QString key;
    } rows[] = {{endpoint, {}},
                {endpoint, QStringLiteral("  ")},
                {{}, QStringLiteral("k")},
                {{}, {}},
                {QStringLiteral("file:///etc/passwd"), QStringLiteral("k")},
                {QStringLiteral("ftp://127.0.0.1/3"), QStringLiteral("k")},
                {QStringLiteral("no address"), QStringLiteral("k")},
                {QStringLiteral("http://user:word@127.0.0.1/"), QStringLiteral("k")},
                {QStringLiteral("http://127.0.0.1/?a=b"), QStringLiteral("k")}};
    const int before = openSockets();
    for (const auto &row : rows) {
        configuration.metadataEndpoint = row.endpoint;
        configuration.metadataKey = row.key;
        const auto http = makeHttp();
        EXPECT_FALSE(http->isConfigured()) << qPrintable(row.endpoint);
        EXPECT_EQ(ask(*http).outcome, Outcome::NotConfigured) << qPrintable(row.endpoint);
        EXPECT_EQ(http->image(QStringLiteral("w92/a.jpg"), call()).outcome, Outcome::NotConfigured);
        EXPECT_EQ(openSockets(), before) << qPrintable(row.endpoint);
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(MetadataHttpTest, EachKindOfAnswerIsAResultAfterAsManyRequestsAsItDeserves)
{
    expectFailureLines();
    const QByteArray own = server.url(QStringLiteral("/3/movie/2")).toLatin1();
    const QByteArray self = server.url(QString::fromLatin1(kPath)).toLatin1();
    const QByteArray otherPort = "http://127.0.0.1:1/3/movie/2";
    const QByteArray otherName = "http://localhost:" + QByteArray::number(server.port()) + "/3/movie/2";
    server.answer("/3/movie/2", kGood);
    limits.jsonBytes = 100 * 1000;
    const struct {
        const char *name;
        QVector<Reply> replies;
        Outcome outcome;
        int requests;
        QVector<qint64> waits;
    } rows[] = {
        {"good", {good()}, Outcome::Found, 1, {}},
        {"not known", {failing(404)}, Outcome::NotFound, 1, {}},
        {"key not taken", {failing(401)}, Outcome::Forbidden, 1, {}},
        {"bad request", {failing(400)}, Outcome::Unreadable, 1, {}},
        {"fails twice", {failing(500), failing(503), good()}, Outcome::Found, 3, {500, 1000}},
        {"fails always", {failing(502)}, Outcome::Failed, 4, {500, 1000, 2000}},
        {"busy", {failing(429, {"Retry-After: 3"}), good()}, Outcome::Found, 2, {3000}},
        {"busy without a time", {failing(429), good()}, Outcome::Found, 2, {500}},
        {"busy for long", {failing(429, {"Retry-After: 86400"})}, Outcome::Busy, 1, {}},
        {"closes at once", {rude(Manner::Dropped), good()}, Outcome::Found, 2, {500}},
        {"cut off", {rude(Manner::CutOff), good()}, Outcome::Found, 2, {500}},
        {"always cut off", {rude(Manner::CutOff)}, Outcome::Unreachable, 4, {500, 1000, 2000}},
        {"too large", {{200, QByteArray(200 * 1000, ' '), {}, Manner::Whole}}, Outcome::TooLarge, 1, {}},
        {"without end", {rude(Manner::Endless)}, Outcome::TooLarge, 1, {}},
        {"broken JSON", {{200, "{\"id\":", {}, Manner::Whole}}, Outcome::Unreadable, 1, {}},
        {"no JSON", {{200, "<html>", {}, Manner::Whole}}, Outcome::Unreadable, 1, {}},
        {"empty", {{200, {}, {}, Manner::Whole}}, Outcome::Unreadable, 1, {}},
        {"JSON array", {{200, "[1,2]", {}, Manner::Whole}}, Outcome::Unreadable, 1, {}},
        {"redirect to its own", {redirect(own)}, Outcome::Found, 2, {}},
        {"redirect by path", {redirect("/3/movie/2")}, Outcome::Found, 2, {}},
        {"redirect in a circle", {redirect(self)}, Outcome::Refused, 5, {}},
        {"redirect to a port", {redirect(otherPort)}, Outcome::Refused, 1, {}},
        {"redirect to a host", {redirect(otherName)}, Outcome::Refused, 1, {}},
        {"redirect to a file", {redirect("file:///etc/passwd")}, Outcome::Refused, 1, {}},
        {"redirect to a user",
         {redirect("http://a:b@127.0.0.1:" + QByteArray::number(server.port()) + "/3/movie/2")},
         Outcome::Refused,
         1,
         {}},
        {"redirect to nothing", {failing(302)}, Outcome::Refused, 1, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        server.answer(kPath, row.replies);
        const int before = server.requests().size();
        SteppedClock ownClock;
        QTemporaryDir ownCache;
        MetadataHttp http(configuration, ownCache.path(), ownClock, limits);
        const Answer<QJsonObject> answer = ask(http);
        EXPECT_EQ(answer.outcome, row.outcome) << qPrintable(outcomeText(answer.outcome));
        EXPECT_EQ(server.requests().size() - before, row.requests);
        EXPECT_EQ(ownClock.waits(), row.waits);
        EXPECT_EQ(answer.value.value(QLatin1String("id")).toInt(), row.outcome == Outcome::Found ? 1 : 0);
    }
}

TEST_F(MetadataHttpTest, TheKeyGoesToTheEndpointAloneAndIntoNoFileAndNoLog)
{
    expectFailureLines();
    server.answer(kPath, {failing(500), good()});
    server.answer("/t/p/w92/a.jpg", {Reply{200, jpeg(), {}, Manner::Whole}});
    const auto http = makeHttp();
    EXPECT_TRUE(ask(*http).isFound());
    EXPECT_TRUE(http->image(QStringLiteral("w92/a.jpg"), call()).isFound());
    EXPECT_EQ(ask(*http, QStringLiteral("de")).outcome, Outcome::Found);
    ASSERT_EQ(server.requests().size(), 4);
    for (const auto &request : server.requests())
        EXPECT_EQ(request.target.contains("api_key=secret-key"), request.target.startsWith("/3/"));
    const QFileInfoList files = QDir(cacheFolder()).entryInfoList(QDir::Files);
    EXPECT_EQ(files.size(), 2);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(Key));
    }
    EXPECT_FALSE(TestLog::infoLines().join(QLatin1Char(' ')).contains(QLatin1String(Key)));
}

TEST_F(MetadataHttpTest, AKeyThatIsATokenIsSentAsAHeaderAndNotToTheImages)
{
    configuration.metadataKey = QStringLiteral("abc.def.ghi");
    server.answer(kPath, kGood);
    server.answer("/t/p/w92/a.jpg", {Reply{200, jpeg(), {}, Manner::Whole}});
    const auto http = makeHttp();
    EXPECT_TRUE(ask(*http).isFound());
    EXPECT_TRUE(http->image(QStringLiteral("w92/a.jpg"), call()).isFound());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, kPath);
    EXPECT_TRUE(requests[0].headers.contains("authorization: bearer abc.def.ghi"));
    EXPECT_FALSE(requests[1].headers.contains("authorization"));
}

TEST_F(MetadataHttpTest, AnAnswerIsKeptForSevenDaysByLanguage)
{
    server.answer(kPath, kGood);
    const auto http = makeHttp();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ask(*http).isFound());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(ask(*http, QStringLiteral("fr")).isFound());
    EXPECT_EQ(server.requests().size(), 2);
    constexpr qint64 day = 24LL * 60 * 60 * 1000;
    clock.step(7 * day - 1000);
    EXPECT_TRUE(ask(*makeHttp()).isFound()) << "also after a new start";
    EXPECT_EQ(server.requests().size(), 2);
    clock.step(2000);
    EXPECT_TRUE(ask(*http).isFound());
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(MetadataHttpTest, ADamagedCacheCostsARequestAndNothingElse)
{
    server.answer(kPath, kGood);
    EXPECT_TRUE(ask(*makeHttp()).isFound());
    const QFileInfoList files = QDir(cacheFolder()).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    int asked = 1;
    for (const char *content :
         {"", "\n", "x", "1700000000000\n{\"id\"", "99999999999999\n{\"id\":7}", "-\n{}"}) {
        QFile file(files.first().filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_EQ(ask(*makeHttp()).value.value(QLatin1String("id")).toInt(), 1) << content;
        EXPECT_EQ(server.requests().size(), ++asked) << content;
    }
}

TEST_F(MetadataHttpTest, TheCacheStaysBelowItsLimit)
{
    limits.cache.bytes = 20000;
    limits.requests = 1000;
    const QByteArray large = "{\"id\":1,\"text\":\"" + QByteArray(3000, 'x') + "\"}";
    const auto http = makeHttp();
    for (int i = 0; i < 30; ++i) {
        server.answer("/3/movie/" + QByteArray::number(i), large);
        EXPECT_TRUE(http->json(QStringLiteral("movie/%1").arg(i), {}, call()).isFound());
        qint64 bytes = 0;
        for (const QFileInfo &info : QDir(cacheFolder()).entryInfoList(QDir::Files))
            bytes += info.size();
        EXPECT_LE(bytes, limits.cache.bytes);
        EXPECT_GT(bytes, 3000);
    }
}

TEST_F(MetadataHttpTest, ManyThreadsTogetherStayWithinTheLimitOfRequests)
{
    constexpr int threads = 8;
    constexpr int each = 12;
    const auto http = makeHttp();
    for (int i = 0; i < threads * each; ++i)
        server.answer("/3/movie/" + QByteArray::number(i), kGood);
    std::vector<std::future<int>> futures;
    for (int t = 0; t < threads; ++t) {
        futures.push_back(std::async(std::launch::async, [&, t] {
            int found = 0;
            for (int i = 0; i < each; ++i)
                found +=
                    http->json(QStringLiteral("movie/%1").arg(t * each + i), {}, call()).isFound() ? 1 : 0;
            return found;
        }));
    }
    for (auto &future : futures)
        EXPECT_EQ(future.get(), each);
    EXPECT_EQ(server.requests().size(), threads * each);
    // 96 requests take two further windows, as somebody's clock has seen.
    EXPECT_GE(clock.steadyMs(), 1000000 + 2 * limits.windowMs);
}

TEST_F(MetadataHttpTest, ASilentPeerTimesOut)
{
    expectFailureLines();
    limits.wholeMs = 200;
    limits.attempts = 1;
    server.answer(kPath, {rude(Manner::Silent)});
    EXPECT_EQ(ask(*makeHttp()).outcome, Outcome::TimedOut);
}

TEST_F(MetadataHttpTest, NothingIsBegunThatCouldNotEndBeforeTheDeadline)
{
    expectFailureLines();
    server.answer(kPath, {failing(500), failing(500), good()});
    const auto http = makeHttp();
    MetadataCall late = call();
    late.deadlineMs = clock.steadyMs();
    EXPECT_EQ(http->json(QStringLiteral("movie/1"), {}, late).outcome, Outcome::TimedOut);
    EXPECT_EQ(server.requests().size(), 0);
    late.deadlineMs = clock.steadyMs() + 700;
    EXPECT_EQ(http->json(QStringLiteral("movie/1"), {}, late).outcome, Outcome::Failed);
    EXPECT_EQ(clock.waits(), QVector<qint64>{500}) << "the second pause would be too long";
}

TEST_F(MetadataHttpTest, ARequestUnderWayEndsWhenItIsStopped)
{
    server.answer(kPath, {rude(Manner::Silent)});
    const auto http = makeHttp();
    auto answer = std::async(std::launch::async, [&] { return ask(*http).outcome; });
    EXPECT_TRUE(server.waitForRequests(1));
    stop.raise();
    EXPECT_EQ(answer.get(), Outcome::Stopped);
    EXPECT_EQ(ask(*http).outcome, Outcome::Stopped);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MetadataHttpTest, AnAddressThatIsAwayIsLeftAloneForAWhile)
{
    expectFailureLines();
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    configuration.metadataEndpoint = QStringLiteral("http://127.0.0.1:%1/3").arg(closed.serverPort());
    closed.close();
    const auto http = makeHttp();
    EXPECT_EQ(ask(*http).outcome, Outcome::Unreachable);
    EXPECT_EQ(clock.waits().size(), 3);
    EXPECT_EQ(ask(*http).outcome, Outcome::Unreachable);
    EXPECT_EQ(clock.waits().size(), 3) << "nobody was asked";
    clock.step(limits.restMs);
    EXPECT_EQ(ask(*http).outcome, Outcome::Unreachable);
    EXPECT_EQ(clock.waits().size(), 6);
    // A proxy may know the way.
    server.answer(kPath, kGood);
    http->setProxy({QStringLiteral("127.0.0.1"), server.port(), {}, {}});
    EXPECT_TRUE(ask(*http).isFound());
}

TEST_F(MetadataHttpTest, TheProxyTakesTheRequestsWhileItIsSet)
{
    StandInServer proxy;
    proxy.answer(kPath, kGood);
    server.answer(kPath, kGood);
    const auto http = makeHttp();
    http->setProxy(
        {QStringLiteral("127.0.0.1"), proxy.port(), QStringLiteral("me"), QStringLiteral("pa:ss")});
    EXPECT_TRUE(ask(*http, QStringLiteral("de")).isFound());
    http->setProxy({QStringLiteral("127.0.0.1"), proxy.port(), {}, {}});
    EXPECT_TRUE(ask(*http, QStringLiteral("fr")).isFound());
    EXPECT_EQ(server.connections(), 0);
    const auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].target.startsWith(configuration.metadataEndpoint.toLatin1() + "/movie/1"));
    EXPECT_TRUE(requests[0].headers.contains("proxy-authorization: basic "
                                             + QByteArray("me:pa:ss").toBase64().toLower()));
    EXPECT_FALSE(requests[1].headers.contains("proxy-authorization"));
    http->setProxy({});
    qputenv("http_proxy", proxy.url({}).toLatin1());
    EXPECT_TRUE(ask(*http, QStringLiteral("ja")).isFound());
    qunsetenv("http_proxy");
    EXPECT_EQ(proxy.requests().size(), 2) << "the environment's proxy is not asked";
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MetadataHttpTest, PicturesAreBoundedToo)
{
    expectFailureLines();
    limits.imageBytes = 1000;
    server.answer("/t/p/w92/small.jpg", {Reply{200, QByteArray(1000, 'x'), {}, Manner::Whole}});
    server.answer("/t/p/w92/large.jpg", {Reply{200, QByteArray(1001, 'x'), {}, Manner::Whole}});
    const auto http = makeHttp();
    EXPECT_EQ(http->image(QStringLiteral("w92/small.jpg"), call()).value.size(), 1000);
    EXPECT_EQ(http->image(QStringLiteral("w92/large.jpg"), call()).outcome, Outcome::TooLarge);
    EXPECT_EQ(http->image(QStringLiteral("w92/none.jpg"), call()).outcome, Outcome::NotFound);
}

} // namespace
