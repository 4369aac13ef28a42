"""The page code of templates whose IDs hold what a damaged, hand-made or borrowed file may
hold (written by UntrustedCases.cpp), pasted into pages of two encodings: no script of the
IDs runs, the page has no script error and no element or attribute more than the code's
own, and every ID reads back exactly as the program holds it.
"""
import json
import os


# Runs in a page holding the code of a template with an untrusted ID, once it has loaded:
# what ran, and what the page reads back of the IDs.
READ_BACK = '''(() => {
    const ins = document.querySelector('ins.adsbygoogle');
    const loader = document.querySelector('script[src*="adsbygoogle"]');
    const names = e => e && [...e.attributes].map(a => a.name);
    return {
        ran: foreignRuns, errors: pageErrors, scripts: document.scripts.length,
        frames: document.querySelectorAll('iframe').length,
        client: typeof google_ad_client === 'string' ? google_ad_client : null,
        channel: typeof google_ad_channel === 'string' ? google_ad_channel : null,
        insClient: ins && ins.getAttribute('data-ad-client'),
        insChannel: ins && ins.getAttribute('data-ad-channel'),
        insSlot: ins && ins.getAttribute('data-ad-slot'),
        insAttributes: names(ins),
        srcClient: loader && new URL(loader.src).searchParams.get('client'),
        srcAttributes: names(loader)};
})()'''


def untrusted_expectations(form, ad_id):
    """What a page must read back of the code of a template whose IDs are all ad_id."""
    common = {'ran': 0, 'errors': 0, 'scripts': 3}
    if form == 'show_ads':
        return {**common, 'frames': 1, 'client': ad_id, 'channel': ad_id}
    return {**common, 'insClient': 'ca-' + ad_id, 'insChannel': ad_id, 'insSlot': ad_id,
            'insAttributes': ['class', 'style', 'data-ad-client', 'data-ad-slot',
                              'data-ad-channel', 'data-adsbygoogle-status'],
            'srcClient': 'ca-' + ad_id, 'srcAttributes': ['async', 'src', 'crossorigin']}


def check_untrusted(browser, base, folder):
    """Every untrusted case's pages opened: answers the failures and how many pages."""
    with open(os.path.join(folder, 'untrusted.json')) as f:
        cases = json.load(f)
    failures, pages = [], 0
    for case in cases:
        for form in ('show_ads', 'async'):
            for charset in ('utf-8', 'windows-1252'):
                page = f'{case["page"]}.{form}.{charset}.html'
                browser.open(base + page)
                pages += 1
                got = browser.evaluate(READ_BACK)
                for what, want in untrusted_expectations(form, case['id']).items():
                    if got[what] != want:
                        failures.append(f'{page} (ID {case["id"]!r}): {what} is '
                                        f'{got[what]!r}, expected {want!r}')
    return failures, pages
