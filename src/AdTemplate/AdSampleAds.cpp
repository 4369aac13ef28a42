/*
 * Defines the constant sample-ad arrays declared in the header, one per format, each a list of
 * SampleAd records with up to two title lines, up to five text lines and a display URL. Lines left
 * out of an initializer are zero-filled by the language, so they read as empty strings and end
 * their group. AdSense::SetFormat copies at most AD_MAX_ADS records of a format's array into the
 * placeholder, and no array here holds more than five.
 */
#include "AdTemplate/AdSampleAds.h"

// Made-up gardening advertisements, shaped like the ads Google serves in each format.
// Host names use the reserved .example domain so that none of them points anywhere.

const SampleAd g_sampleAdsLeaderboard[4] = {
    {{"Heirloom Tomato Seeds"},
     {"Over 200 rare varieties in stock.", "Free shipping on your first order."},
     ""},
    {{"Raised Garden Beds"},
     {"Cedar kits that snap together fast.", "No tools needed, ready in an hour.",
      "Sizes for patios and backyards."},
     ""},
    {{"Drip Irrigation Kits"},
     {"Water every plant at its roots.", "Save up to half of your water bill.",
      "Timers and hoses included in kit."},
     ""},
    {{"Organic Compost Bins"},
     {"Turn kitchen scraps into rich soil.", "Rotating drums finish in 4 weeks.",
      "Odour-free design for small yards."},
     ""},
};

// Two ads, each with one title line and two text lines; like the leaderboard above, its URL fields
// are left empty.
const SampleAd g_sampleAdsBanner[2] = {
    {{"Spring Bulb Sale"},
     {"Tulips, daffodils and crocus bulbs.", "Order now and plant before frost."},
     ""},
    {{"Pruning Shears Pro"},
     {"Forged steel blades stay sharp.", "Lifetime warranty on every pair."},
     ""},
};

// A lone ad whose second title line and last three text lines are zero-filled, so only two text
// lines are read.
const SampleAd g_sampleAdsHalfBanner[1] = {
    {{"Garden Gloves Outlet"},
     {"Thorn-proof leather for rose lovers.", "Every size from kids up to XXL, too."},
     ""},
};

// Here titles use both title lines, text runs over up to five short lines, and the URL field is
// filled. In C++ a literal longer than its array fails to compile, so each title line and each URL
// stays under 40 characters, the terminator taking the last byte.
const SampleAd g_sampleAdsSkyscraper[4] = {
    {{"Heirloom Seeds", "Rare Varieties"},
     {"Tomatoes, beans and", "squash from old farms.", "Packed fresh each season",
      "for home gardeners."},
     "www.seedvault.example"},
    {{"Cedar Garden", "Beds in a Box"},
     {"Snap-together kits", "for patios and yards.", "No tools required.", "Ships flat to your",
      "door in two days."},
     "www.cedarbeds.example"},
    {{"Drip Watering", "Made Simple"},
     {"Roots get the water,", "weeds stay thirsty.", "Timer included in kit.",
      "Fits any garden hose.", "Set up in minutes."},
     "www.driplines.example"},
    {{"Compost Tumblers"},
     {"Rich soil in a month.", "Odour-free design.", "Fits balconies too.", "Free shipping today."},
     "www.compostco.example"},
};

// Five records, the most any array here holds and exactly AD_MAX_ADS, so SetFormat copies every
// one of them.
const SampleAd g_sampleAdsWideSkyscraper[5] = {
    {{"Spring Bulbs", "Half Price Now"},
     {"Tulips, daffodils and", "crocus for every bed.", "Plant before frost."},
     "www.bulbmarket.example"},
    {{"Pruning Tools", "Forged to Last"},
     {"Steel blades that stay", "sharp year after year.", "Lifetime warranty on",
      "every single pair."},
     "www.pruneright.example"},
    {{"Rose Garden Club"},
     {"Monthly tips from our", "master rosarians.", "Join free for a year."},
     "www.rosehill.example"},
    {{"Garden Gloves", "Thorn-Proof"},
     {"Soft leather that keeps", "prickles out of hands.", "Sizes kids to XXL."},
     "www.glovebarn.example"},
    {{"Herb Planters"},
     {"Grow basil and mint on", "any sunny windowsill.", "Self-watering pots."},
     "www.herbsill.example"},
};

// Two ads whose four text lines fill all but the last of the five text slots; the fifth slot is
// zero-filled.
const SampleAd g_sampleAdsVerticalBanner[2] = {
    {{"Lawn Care Kits", "Greener Grass"},
     {"Seed, feed and weed", "in one handy bag that", "covers 500 square feet",
      "of tired, patchy lawn."},
     "www.lawnpal.example"},
    {{"Garden Lights", "Solar Powered"},
     {"Charge by day, glow", "all night long by paths.", "No wiring is needed.",
      "Weatherproof all year."},
     "www.sunpath.example"},
};

// One title line and one or two long text lines per ad; each text line must stay under 80
// characters so that its terminator still fits the slot.
const SampleAd g_sampleAdsLargeRectangle[4] = {
    {{"Heirloom Tomato Seeds"},
     {"Over 200 rare tomato varieties from old family farms,",
      "packed fresh every season and shipped free on first orders."},
     "www.seedvault.example"},
    {{"Raised Cedar Garden Beds"},
     {"Snap-together cedar kits for patios, balconies and backyards."},
     "www.cedarbeds.example"},
    {{"Drip Irrigation Kits"},
     {"Water every plant right at its roots and save half your water.",
      "Timers, hoses and fittings come in one complete starter kit."},
     "www.driplines.example"},
    {{"Organic Compost Tumblers"},
     {"Turn kitchen scraps into rich dark soil in only four weeks."},
     "www.compostco.example"},
};

// The same shape as the large rectangle: one title line, one or two text lines and a URL per ad.
const SampleAd g_sampleAdsMediumRectangle[4] = {
    {{"Spring Bulb Sale"},
     {"Tulips, daffodils and crocus bulbs at half price",
      "this week only. Order now and plant before frost."},
     "www.bulbmarket.example"},
    {{"Pruning Shears Pro"},
     {"Forged steel blades that stay sharp for years, with a warranty."},
     "www.pruneright.example"},
    {{"Rose Garden Club"},
     {"Monthly growing tips from master rosarians, free for a year."},
     "www.rosehill.example"},
    {{"Thorn-Proof Gloves"},
     {"Soft goatskin leather that keeps every prickle out of",
      "your hands, in all sizes from kids to extra large."},
     "www.glovebarn.example"},
};

// Three ads, each with exactly two text lines.
const SampleAd g_sampleAdsSquare[3] = {
    {{"Self-Watering Herb Pots"},
     {"Grow basil, mint and parsley on any windowsill,",
      "with a reservoir that waters them for two weeks."},
     "www.herbsill.example"},
    {{"Solar Garden Lights"},
     {"Charge in the sun all day and glow along your path",
      "all night, with no wiring and no electricity bill."},
     "www.sunpath.example"},
    {{"Greener Lawn in 30 Days"},
     {"Seed, feed and weed in a single bag that covers",
      "five hundred square feet of tired, patchy lawn."},
     "www.lawnpal.example"},
};

// The first ad has one title line and one text line; every other slot of that record except the
// URL is zero.
const SampleAd g_sampleAdsSmallSquare[2] = {
    {{"Heirloom Seeds"}, {"Rare tomatoes and beans."}, "www.seedvault.example"},
    {{"Cedar Garden Beds"},
     {"Snap-together kits for", "patios and backyards."},
     "www.cedarbeds.example"},
};

// One ad with three text lines and a URL; its second title slot is empty.
const SampleAd g_sampleAdsSmallRectangle[1] = {
    {{"Drip Irrigation Kits"},
     {"Water plants at the roots", "and save half your water.", "Timer and hoses included."},
     "www.driplines.example"},
};

// The button's single ad uses both title lines and four text lines.
const SampleAd g_sampleAdsButton[1] = {
    {{"Compost Bins", "Rich Soil Fast"},
     {"Kitchen scraps become", "dark garden soil in", "only four weeks with",
      "no smell in the kitchen."},
     "www.compostco.example"},
};

// Today's sizes. The mobile banners hold one ad across their width; the half page and the
// billboard stack theirs, the large leaderboard sets four side by side.

const SampleAd g_sampleAdsMobileBanner[1] = {
    {{"Heirloom Tomato Seeds"}, {"Over 200 rare varieties, free shipping today."}, ""},
};

// Unlike the mobile banner above it, this ad carries a URL and three text lines.
const SampleAd g_sampleAdsLargeMobileBanner[1] = {
    {{"Raised Cedar Garden Beds"},
     {"Snap-together kits for patios and backyards.", "No tools needed, ready in one hour.",
      "Ships flat to your door in two days."},
     "www.cedarbeds.example"},
};

// Five ads, most with two title lines; for the two that give a single title line, the second title
// slot stays empty.
const SampleAd g_sampleAdsHalfPage[5] = {
    {{"Spring Bulbs", "Half Price This Week"},
     {"Tulips, daffodils and crocus for every bed.", "Order now and plant them before frost.",
      "Free planting guide with every order."},
     "www.bulbmarket.example"},
    {{"Drip Irrigation Kits"},
     {"Water every plant right at its roots.", "Save up to half of your water bill.",
      "Timers, hoses and fittings included."},
     "www.driplines.example"},
    {{"Pruning Shears Pro", "Forged to Last"},
     {"Steel blades that stay sharp for years.", "Lifetime warranty on every single pair.",
      "Left-handed models in stock as well."},
     "www.pruneright.example"},
    {{"Compost Tumblers"},
     {"Kitchen scraps become rich soil in a month.", "Odour-free design that fits balconies.",
      "Free shipping on every tumbler today."},
     "www.compostco.example"},
    {{"Solar Garden Lights", "No Wiring Needed"},
     {"Charge in the sun and glow all night long.", "Weatherproof along paths and borders.",
      "Sets of six, eight or twelve lights."},
     "www.sunpath.example"},
};

// The same four products as the leaderboard, with its empty URLs, but every ad here has three text
// lines.
const SampleAd g_sampleAdsLargeLeaderboard[4] = {
    {{"Heirloom Tomato Seeds"},
     {"Over 200 rare varieties from old farms.", "Packed fresh and shipped every season.",
      "Free shipping on your very first order."},
     ""},
    {{"Raised Garden Beds"},
     {"Cedar kits that snap together in minutes.", "No tools needed, ready in one hour.",
      "Sizes for patios, balconies and yards."},
     ""},
    {{"Drip Irrigation Kits"},
     {"Water every plant right at its roots.", "Save up to half of your water bill.",
      "Timers, hoses and fittings in the kit."},
     ""},
    {{"Organic Compost Bins"},
     {"Turn kitchen scraps into rich dark soil.", "Rotating drums finish in only 4 weeks.",
      "Odour-free design for the smallest yard."},
     ""},
};

// The first text line here is 74 characters, within the 79 that a text slot holds ahead of its
// terminator.
const SampleAd g_sampleAdsBillboard[4] = {
    {{"Heirloom Tomato Seeds"},
     {"Over 200 rare tomato varieties from old family farms, packed every season,",
      "shipped free on first orders and guaranteed to sprout or your money back."},
     "www.seedvault.example"},
    {{"Raised Cedar Garden Beds"},
     {"Snap-together cedar kits for patios, balconies and yards, ready in an hour."},
     "www.cedarbeds.example"},
    {{"Drip Irrigation Kits"},
     {"Water every plant at its roots and save half your water with a timer kit.",
      "Hoses, timers and fittings come in one complete starter box for any garden."},
     "www.driplines.example"},
    {{"Organic Compost Tumblers"},
     {"Turn kitchen scraps into rich dark soil in only four weeks, with no smell."},
     "www.compostco.example"},
};
