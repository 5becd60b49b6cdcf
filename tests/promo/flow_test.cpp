// The flow before a screen: the stamp rule, the network check, the two configuration
// addresses, the "404" rule, the item limit, the installed test and the launch-URL bounce.
#include "promo_support.h"

using namespace promotest;

namespace {

const std::string kHot = "pic/hot.png,https://store.example/hot;hotapp@hot.png";

class PromoFlow : public PromoTest {
protected:
    // A configuration in hand, stamped age seconds ago (no stamp file when none).
    void haveConfig(const std::string& text, std::optional<std::int64_t> age) {
        writeDocument("config.dat", text);
        if (age) writeDocument("datum.dat", std::to_string(now - *age));
    }
    std::vector<std::string> configRequests() const {
        std::vector<std::string> out;
        for (const auto& p : server.paths())
            if (p == kUnique || p == kDefault) out.push_back(p == kUnique ? "unique" : "default");
        return out;
    }
    void clearDocuments() {
        std::filesystem::remove_all(root / "documents");
        std::filesystem::create_directories(root / "documents");
    }
};

TEST_F(PromoFlow, TheStampDecidesARefresh) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> age;  // none: no "datum.dat"
        std::string stampText;            // written instead, when not empty
        bool refreshed;
    };
    const Case cases[] = {
        {"exactly 72 hours", 259200, "", false},
        {"one second more", 259201, "", true},
        {"fresh", 10, "", false},
        {"no stamp file", std::nullopt, "", true},
        {"a stamp that is no number", std::nullopt, "yesterday", true},
    };
    serve(kUnique, config(2, kHot, {"pic/new.png,ln;newapp@new.png"}));
    servePicture("pic/new.png");
    servePicture("pic/old.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDocuments();
        std::filesystem::remove_all(root / "caches");
        haveConfig(config(2, kHot, {"pic/old.png,lo;oldapp@old.png"}), c.age);
        if (!c.stampText.empty()) writeDocument("datum.dat", c.stampText);
        const int before = requests(kUnique);
        launch();
        EXPECT_EQ("tablet grid", screen());
        EXPECT_EQ(c.refreshed ? 1 : 0, requests(kUnique) - before);
        // The grid's items are those of the configuration it used.
        EXPECT_EQ(c.refreshed, cached("new.png").has_value());
        EXPECT_EQ(!c.refreshed, cached("old.png").has_value());
        const std::string stamp = c.refreshed ? std::to_string(now)
                                  : c.age     ? std::to_string(now - *c.age)
                                              : "<missing>";
        EXPECT_EQ(stamp, document("datum.dat").value_or("<missing>"));
    }
}

TEST_F(PromoFlow, WithoutWifiNothingIsDownloaded) {
    struct Case {
        const char* what;
        Launch launch;
        bool configInHand;
    };
    Launch noWifi, noStatus, noServer;
    noWifi.noWifi = true;
    noStatus.noNetworkStatus = true;
    noServer.server = "127.0.0.1:1";  // nothing listens there
    const Case cases[] = {
        {"no WiFi, no configuration", noWifi, false},
        {"no network status, no configuration", noStatus, false},
        {"server unreachable, no configuration", noServer, false},
        {"no WiFi, an old configuration", noWifi, true},
    };
    serve(kUnique, config(2, kHot));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDocuments();
        if (c.configInHand) haveConfig(config(2, kHot), 999999);
        const int before = server.requests();
        launch(c.launch);
        EXPECT_EQ(before, server.requests());
        if (c.configInHand) {
            EXPECT_EQ("tablet grid", screen());
            EXPECT_EQ(std::to_string(now - 999999), document("datum.dat").value_or("<missing>"));  // left alone
        } else {
            // The built-in defaults: their featured code is empty, so there is nothing to test
            // for installed; then the hand-over ends the program.
            EXPECT_TRUE(ended());
            EXPECT_EQ("none", screen());
            EXPECT_TRUE(opened().empty());
            EXPECT_FALSE(document(".dat"));
            EXPECT_FALSE(document("datum.dat"));
        }
    }
}

TEST_F(PromoFlow, FourZeroFourInTheUniqueAnswerFallsBackToTheDefaultAddress) {
    // The unique address answers 200 with a body that mentions 404; the default address
    // drops the connection twice: nothing is left and the run ends on the built-in defaults.
    serve(kUnique, "2\n0\nerror 404 here");
    serve(kDefault, TinyServer::Mode::DropMidBody, std::string(200, 'x'));
    launch();
    EXPECT_EQ((std::vector<std::string>{"unique", "default", "default"}), configRequests());
    EXPECT_FALSE(document("config.dat"));
    EXPECT_TRUE(ended());
}

TEST_F(PromoFlow, AConfigurationRejectedAtBothAddressesIsGone) {
    haveConfig(config(2, kHot), 300000);
    serve(kUnique, "404");
    serve(kDefault, config(2, "a,b;c@d") + "\nhttps://store.example/app404,x;y@z");
    for (const char* model : {"iPad", "iPhone"}) {
        SCOPED_TRACE(model);
        Launch l;
        l.model = model;
        haveConfig(config(2, kHot), 300000);
        launch(l);
        EXPECT_FALSE(document("config.dat"));
        // No display type: a tablet hands over, a phone shows its grid.
        EXPECT_EQ(std::string(model) == "iPad" ? "none" : "phone grid", screen());
        EXPECT_EQ(std::string(model) == "iPad", ended());
        EXPECT_EQ(std::to_string(now), document("datum.dat").value_or("<missing>"));
    }
}

TEST_F(PromoFlow, TwoTransportErrorsPerAddressThenTheConfigurationInHand) {
    const std::string old = config(2, kHot, {"pic/a.png,la;aapp@a.png"});
    haveConfig(old, 300000);
    serve(kUnique, TinyServer::Mode::DropMidBody, std::string(300, 'u'));
    serve(kDefault, TinyServer::Mode::DropMidBody, std::string(300, 'd'));
    servePicture("pic/a.png");
    launch();
    EXPECT_EQ((std::vector<std::string>{"unique", "unique", "default", "default"}), configRequests());
    EXPECT_EQ(old, document("config.dat").value_or("<missing>"));  // a cut transfer replaces nothing
    EXPECT_EQ("tablet grid", screen());
    EXPECT_TRUE(cached("a.png"));
    // WiFi was there and a configuration was in hand: stamped, although no download succeeded.
    EXPECT_EQ(std::to_string(now), document("datum.dat").value_or("<missing>"));
}

TEST_F(PromoFlow, TwentyItemsKeepTwelveAndOnlyTheirPicturesAreFetched) {
    std::vector<std::string> items;
    for (int i = 1; i <= 20; ++i) {
        items.push_back("pic/" + std::to_string(i) + ".png,l" + std::to_string(i) + ";app" + std::to_string(i) + "@" +
                        std::to_string(i) + ".png");
        servePicture("pic/" + std::to_string(i) + ".png");
    }
    serve(kUnique, config(2, kHot, items));
    launch();
    EXPECT_EQ("tablet grid", screen());
    std::vector<std::string> pictures;
    for (const auto& p : server.paths())
        if (p.starts_with("/infoapps/pic/")) pictures.push_back(p.substr(14));
    std::vector<std::string> first12;
    for (int i = 1; i <= 12; ++i) first12.push_back(std::to_string(i) + ".png");
    EXPECT_EQ(first12, pictures);  // one at a time, in order; display type 2 needs no featured picture
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(i <= 12, cached(std::to_string(i) + ".png").has_value()) << i;
}

TEST_F(PromoFlow, PicturesAlreadyCachedAreNotFetchedAgain) {
    serve(kUnique, config(3, kHot, {"pic/a.png,la;aapp@a.png", "pic/b.png,lb;bapp@b.png"}));
    servePicture("pic/hot.png");
    servePicture("pic/a.png");
    servePicture("pic/b.png");
    std::ofstream(root / "caches" / "a.png") << "cached before";
    launch();
    EXPECT_EQ(1, requests("/infoapps/pic/hot.png"));
    EXPECT_EQ(0, requests("/infoapps/pic/a.png"));
    EXPECT_EQ(1, requests("/infoapps/pic/b.png"));
    EXPECT_EQ("cached before", cached("a.png").value_or(""));
}

TEST_F(PromoFlow, TheInstalledTestLeavesAMarkerOnlyForAnAppThatOpened) {
    serve(kUnique, config(1, kHot));
    servePicture("pic/hot.png", {0, 0, 0, 255}, 1024, 768);
    struct Case {
        const char* what;
        bool markerBefore, opens;
        std::string expectedScreen;
        bool markerAfter, asked;
    };
    const Case cases[] = {
        {"first run, the app answers", false, true, "featured", true, true},  // still not installed this run
        {"the marker of an earlier run", true, true, "none", true, false},     // installed: hand-over
        {"first run, no app answers", false, false, "featured", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearDocuments();
        if (c.markerBefore) writeDocument("hotapp.dat", "1");
        installedApps = [opens = c.opens](const std::string& url) { return opens || !url.starts_with("hotapp:"); };
        launch();
        EXPECT_EQ(c.expectedScreen, screen());
        EXPECT_EQ(c.markerAfter, document("hotapp.dat") == "1");
        const auto urls = opened();
        EXPECT_EQ(c.asked, std::count(urls.begin(), urls.end(), "hotapp://curlrunapembrix3001") == 1);
    }
}

TEST_F(PromoFlow, TheLaunchUrlBounce) {
    struct Case {
        std::string url;
        std::vector<std::string> openedFirst;
    };
    const Case cases[] = {
        {"apembrix3001://curlrunapembrix1011", {"apembrix1011://"}},
        {"apembrix3001://curlrunapembrix1011curlrunx", {"apembrix1011curlrunx://"}},  // after the first one
        {"apembrix3001://curlrunapembrix1011 x", {}},
        {"apembrix3001://open", {}},
        {"", {}},
        {"apembrix3001://curlrunevil/path?x", {}},
        {"apembrix3001://curlrun", {}},
    };
    Launch l;
    l.noWifi = true;  // the flow opens nothing on its own then
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        l.url = c.url;
        launch(l);
        EXPECT_EQ(c.openedFirst, opened());
        EXPECT_TRUE(ended());  // and the flow ran on to its end
    }
    // The bounce comes before the flow's own opens.
    serve(kUnique, config(2, kHot));
    l = {};
    l.url = "apembrix3001://curlrunapembrix1011";
    launch(l);
    ASSERT_EQ(2u, opened().size());
    EXPECT_EQ("apembrix1011://", opened()[0]);
    EXPECT_EQ("hotapp://curlrunapembrix3001", opened()[1]);
}

TEST_F(PromoFlow, DisplayTypesOnTabletAndPhone) {
    struct Case {
        std::optional<int> type;  // none: a first line that is no number
        const char* model;
        bool installed;
        const char* expected;
    };
    const Case cases[] = {
        {0, "iPad", false, "none"},          {0, "iPhone", false, "none"},
        {1, "iPad", false, "featured"},      {1, "iPad", true, "none"},
        {1, "iPhone", false, "phone grid"},  {1, "iPhone", true, "phone grid"},
        {2, "iPad", false, "tablet grid"},   {2, "iPad", true, "tablet grid"},
        {2, "iPhone", false, "phone grid"},  {2, "iPhone", true, "phone grid"},
        {3, "iPad", false, "featured"},      {3, "iPad", true, "tablet grid"},
        {3, "iPhone", false, "phone grid"},  {3, "iPhone", true, "phone grid"},
        {7, "iPad", false, "none"},          {7, "iPhone", false, "phone grid"},
        {std::nullopt, "iPad", false, "none"}, {std::nullopt, "iPhone", false, "phone grid"},
        {2, "iPad mini", false, "phone grid"},  // only "iPad" is a tablet
    };
    servePicture("pic/hot.png", {0, 0, 0, 255}, 1024, 768);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type.value_or(-1)) + " " + c.model + (c.installed ? " installed" : ""));
        clearDocuments();
        std::filesystem::remove_all(root / "caches");
        const std::string text = c.type ? config(*c.type, kHot) : "two\n0\n" + kHot;
        haveConfig(text, 0);
        if (c.installed) writeDocument("hotapp.dat", "1");
        Launch l;
        l.model = c.model;
        launch(l);
        EXPECT_EQ(c.expected, screen());
        EXPECT_EQ(std::string(c.expected) == "none", ended());
        // The featured picture is fetched for types 1 and 3 even where it is never shown.
        EXPECT_EQ(c.type == 1 || c.type == 3, cached("hot.png").has_value());
        if (std::string(c.expected) == "featured") {
            EXPECT_FALSE(h->findPicture(plat::cachesPicture("hot.png")).empty());
        }
    }
}

}  // namespace
