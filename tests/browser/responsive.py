"""The page code of a set of templates (written by ResponsiveCases.cpp) at the screen widths
of a phone, a small tablet, a tablet, a small and a large desktop, in pages of two
encodings: at each width the page holds one ins, the template that serves that width gives
the wrapper its size and picture and the ad its size and place, and once the screen is as
wide as the narrowest template the page is never wider than the screen. Each width is also
captured, for the same pixel check as the single-template code (check.js).
"""
import json
import os
import urllib.parse

SCREEN_WIDTHS = (320, 360, 600, 800, 1280)
SCREEN_HEIGHT = 700
CHARSETS = ('utf-8', 'windows-1252')

# Runs in a set's page once it has loaded at one screen width.
MEASURE = '''(async () => {
    const box = document.querySelector('div[class$="_box"]');
    const ins = document.querySelectorAll('ins');
    const background = getComputedStyle(box).backgroundImage.slice(5, -2);
    const img = new Image();
    img.src = background;
    await img.decode().catch(() => {});
    await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));
    const b = box.getBoundingClientRect();
    const a = ins[0].getBoundingClientRect();
    return {screen: innerWidth, page: document.documentElement.scrollWidth, ins: ins.length,
            box: [b.left, b.top, b.width, b.height],
            ad: [a.left - b.left, a.top - b.top, a.right - b.left, a.bottom - b.top],
            background: decodeURI(new URL(background).pathname),
            picture: [img.naturalWidth, img.naturalHeight]};
})()'''


def picture_address(name):
    return 'images/' + urllib.parse.quote(name) + '.jpg'


def serving(case, width):
    """The template that serves a screen width: the last whose width the screen reaches."""
    index = 0
    for i, start in enumerate(case['from']):
        if i and width >= start:
            index = i
    return case['templates'][index]


def check_width(case, measured, width):
    member = serving(case, width)
    w, h = member['picture']
    checks = [
        ('screen width', measured['screen'], width),
        ('ins elements', measured['ins'], 1),
        ('wrapper', measured['box'], [0, 0, w, h]),
        ('ad on its placeholder', measured['ad'], member['ad']),
        ('background', measured['background'],
         '/' + urllib.parse.unquote(picture_address(member['name']))),
        ('picture size', measured['picture'], [w, h]),
    ]
    if width >= case['templates'][0]['picture'][0]:
        checks.append(('page wider than the screen', measured['page'] > width, False))
    return [f'{what} is {got}, expected {want}' for what, got, want in checks if got != want]


def check_responsive(browser, base, folder, slack):
    """Every set's pages at every screen width: answers the failures, how many pages were
    measured, and per captured width the pixel check's arguments (name, shot, case)."""
    with open(os.path.join(folder, 'responsive.json')) as f:
        cases = json.load(f)
    failures, pages, shots = [], 0, []
    for case in cases:
        for member in case['templates']:
            if member['jpeg'] != member['picture']:
                failures.append(f'{case["id"]} {member["name"]}: exported picture is '
                                f'{member["jpeg"]}, code says {member["picture"]}')
        for charset in CHARSETS:
            for width in SCREEN_WIDTHS:
                name = f'{case["id"]}.{charset} at {width} px'
                browser.set_viewport(width, SCREEN_HEIGHT)
                browser.open(f'{base}{case["id"]}.{charset}.html')
                pages += 1
                failed = check_width(case, browser.evaluate(MEASURE), width)
                failures += [f'{name}: {text}' for text in failed]
                member = serving(case, width)
                w, h = member['picture']
                if failed or width < w:
                    continue
                shown = min(slack, width - w)
                shot = f'shot.{case["id"]}.{charset}.{width}.png'
                with open(os.path.join(folder, shot), 'wb') as f:
                    f.write(browser.screenshot(w + shown, h + shown))
                shots.append((name, shot, {'x': 0, 'y': 0, 'width': w, 'height': h,
                                           'jpeg': picture_address(member['name']),
                                           'slack': shown, 'ad': member['ad']}))
    return failures, pages, shots
