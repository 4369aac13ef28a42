/*
 * Declares the built-in sample-ad arrays of AdSampleAds.cpp, one per ad format. Each array's size
 * is part of its declaration, so sizeof gives its record count in any file that includes this
 * header. Every array holds between one and five SampleAd records, within AD_MAX_ADS.
 */
#pragma once
#include "AdTemplate/AdSense.h"

// The built-in sample ads of each format, in format order (4, 2, 1, 4, 5, 2, 4, 4, 3, 2, 1, 1,
// then 1, 1, 5, 4, 4 for today's sizes).
extern const SampleAd g_sampleAdsLeaderboard[4];
extern const SampleAd g_sampleAdsBanner[2];
extern const SampleAd g_sampleAdsHalfBanner[1];
extern const SampleAd g_sampleAdsSkyscraper[4];
extern const SampleAd g_sampleAdsWideSkyscraper[5];
extern const SampleAd g_sampleAdsVerticalBanner[2];
extern const SampleAd g_sampleAdsLargeRectangle[4];
extern const SampleAd g_sampleAdsMediumRectangle[4];
extern const SampleAd g_sampleAdsSquare[3];
extern const SampleAd g_sampleAdsSmallSquare[2];
extern const SampleAd g_sampleAdsSmallRectangle[1];
extern const SampleAd g_sampleAdsButton[1];
extern const SampleAd g_sampleAdsMobileBanner[1];
extern const SampleAd g_sampleAdsLargeMobileBanner[1];
extern const SampleAd g_sampleAdsHalfPage[5];
extern const SampleAd g_sampleAdsLargeLeaderboard[4];
extern const SampleAd g_sampleAdsBillboard[4];
