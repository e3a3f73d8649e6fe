// The recolouring rules, one snippet per marker rule, read back as XML; and loads that fail.

#include <ovthemeconfig.h>
#include <svgcolorizer.h>

#include <QDomDocument>
#include <QFile>
#include <QResource>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs small SVG documents through the shared SvgColorizer and reads the output back as XML.
// initTestCase first loads the palette the other tests rely on: B1 is #112233, B2 #445566 and B5
// #778899. svgDocument wraps a snippet in a root element, writeSvg stores it in the temporary
// folder, and the loader for the row's shape recolours it. elementWithId then finds the element to
// check, depth first in document order, and gives a null element when no id matches. It walks the
// tree itself because QDomDocument::elementById does not find elements by their id attribute.
QDomElement elementWithId(const QDomElement &parent, const QString &id)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(QStringLiteral("id")) == id)
            return child;
        const QDomElement found = elementWithId(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// The body may hold several siblings, such as defs followed by a path, since the root element is
// added here.
QByteArray svgDocument(const QByteArray &body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">" + body + "</svg>";
}

// All stops start black, so another colour in the output can only come from recolouring. The third
// stop is there for ids that name fewer than three colours.
const QByteArray threeStopGradient =
    "<defs><linearGradient id=\"grad\"><stop id=\"s0\" stop-color=\"#000000\"/>"
    "<stop id=\"s1\" stop-color=\"#000000\"/><stop id=\"s2\" "
    "stop-color=\"#000000\"/></linearGradient></defs>";
} // namespace

class TestSvgColorizer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void markedElementsAreRecoloured_data();
    void markedElementsAreRecoloured();
    void failedLoadsGiveNoPicture();

private:
    QString writeSvg(const QByteArray &text);
    QTemporaryDir dir;
};

void TestSvgColorizer::initTestCase()
{
    QVERIFY(dir.isValid());
    // The macro has to expand to a string literal, because the compiler joins it with the file
    // name.
    const QString bundle = QStringLiteral(TAMARO_THEME_BUNDLES "/entries.rcc");
    QVERIFY(QResource::registerResource(bundle));
    // The lookup has to happen while the bundle is registered. The bundle goes away on the next
    // line, yet later tests still expect its colours, so the config must keep what it has read.
    QCOMPARE(OvThemeConfig::instance()->lightHex(QStringLiteral("B1")), QStringLiteral("#112233"));
    QVERIFY(QResource::unregisterResource(bundle));
}

// Gives the path of the new file, or an empty string when opening or writing fails. The file
// object closes on return, which flushes the text before a loader reads it.
QString TestSvgColorizer::writeSvg(const QByteArray &text)
{
    // Numbering across calls gives every snippet its own path, so no row can meet a file or a
    // remembered path of an earlier one.
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("icon%1.svg").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestSvgColorizer::markedElementsAreRecoloured_data()
{
    // shape selects the loader, id the element to inspect afterwards, and attribute and expected
    // what that element must hold. The id is often the marker itself.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    // line1 colours the direct children of the group, paths and groups alike, and goes no deeper.
    // The inner group gains a fill of #445566 while the grandchild keeps its own black.
    const QByteArray lineGroup = "<g id=\"line1#B2\"><path id=\"child\" fill=\"#000000\"/><g id=\"inner\">"
                                 "<path id=\"grandchild\" fill=\"#000000\"/></g></g>";
    // The tags in the id go to the stops by position: B1 to s0, B5 to s1, and nothing is left for
    // s2.
    const QByteArray gradientPath = threeStopGradient + "<path id=\"gradient1#B1#B5\" fill=\"url(#grad)\"/>";
    // A stop of none keeps its value but still uses up its tag, so s1 gets B5 (#778899) and not
    // B1.
    const QByteArray noneStop = "<defs><linearGradient id=\"grad\"><stop id=\"s0\" stop-color=\"none\"/>"
                                "<stop id=\"s1\" stop-color=\"#000000\"/></linearGradient></defs>"
                                "<path id=\"gradient1#B1#B5\" fill=\"url(#grad)\"/>";

    QTest::newRow("line on a path") << QByteArray("<path id=\"line#B1\" fill=\"#000000\"/>") << "path"
                                    << "line#B1"
                                    << "fill"
                                    << "#112233";
    QTest::newRow("marker without meaning") << QByteArray("<path id=\"icon#B1\" fill=\"#000000\"/>") << "path"
                                            << "icon#B1"
                                            << "fill"
                                            << "#000000";
    QTest::newRow("id without a tag") << QByteArray("<path id=\"line\" fill=\"#000000\"/>") << "path"
                                      << "line"
                                      << "fill"
                                      << "#000000";
    QTest::newRow("line1 group: child") << lineGroup << "path"
                                        << "child"
                                        << "fill"
                                        << "#445566";
    QTest::newRow("line1 group: child group") << lineGroup << "path"
                                              << "inner"
                                              << "fill"
                                              << "#445566";
    QTest::newRow("line1 group: grandchild") << lineGroup << "path"
                                             << "grandchild"
                                             << "fill"
                                             << "#000000";
    QTest::newRow("line on a group marks nothing")
        << QByteArray("<g id=\"line#B1\"><rect id=\"r\" fill=\"#000000\"/></g>") << "path"
        << "r"
        << "fill"
        << "#000000";
    // line2 changes nothing, neither on a path nor, in the next row, on the children of a group.
    QTest::newRow("line2 on a path") << QByteArray("<path id=\"line2#B1\" fill=\"#000000\"/>") << "path"
                                     << "line2#B1"
                                     << "fill"
                                     << "#000000";
    QTest::newRow("line2 on a group")
        << QByteArray("<g id=\"line2#B1\"><path id=\"c\" fill=\"#000000\"/></g>") << "path"
        << "c"
        << "fill"
        << "#000000";
    QTest::newRow("gradient1: first stop") << gradientPath << "path"
                                           << "s0"
                                           << "stop-color"
                                           << "#112233";
    QTest::newRow("gradient1: second stop") << gradientPath << "path"
                                            << "s1"
                                            << "stop-color"
                                            << "#778899";
    QTest::newRow("gradient1: stop beyond the colours") << gradientPath << "path"
                                                        << "s2"
                                                        << "stop-color"
                                                        << "#000000";
    QTest::newRow("gradient1: none stop stays") << noneStop << "path"
                                                << "s0"
                                                << "stop-color"
                                                << "none";
    QTest::newRow("gradient1: stop after none") << noneStop << "path"
                                                << "s1"
                                                << "stop-color"
                                                << "#778899";
    // The marker sits on the group, but the gradient is found through the fill of the path inside
    // it. The single tag B2 colours the first stop.
    QTest::newRow("gradient1 on a group")
        << threeStopGradient + "<g id=\"gradient1#B2\"><path fill=\"url(#grad)\"/></g>"
        << "path"
        << "s0"
        << "stop-color"
        << "#445566";
    // The id contains both line and gradient1. The line rule applies, so the reference to the
    // gradient is replaced by a flat colour.
    QTest::newRow("line wins over gradient1")
        << threeStopGradient + "<path id=\"linegradient1#B1\" fill=\"url(#grad)\"/>"
        << "path"
        << "linegradient1#B1"
        << "fill"
        << "#112233";
    // A tag without a colour leaves no fill value behind; the black of the source does not
    // survive.
    QTest::newRow("tag the table lacks") << QByteArray("<path id=\"line#B99\" fill=\"#000000\"/>") << "path"
                                         << "line#B99"
                                         << "fill"
                                         << "";
    // An unmarked group is searched for marked children, and there the path loader recolours a
    // circle too. Directly under the root it skips one, as the row "circle skipped by path
    // variant" shows.
    QTest::newRow("unmarked group, marked child")
        << QByteArray("<g id=\"plain\"><circle id=\"line#B2\" fill=\"#000000\"/></g>") << "path"
        << "line#B2"
        << "fill"
        << "#445566";
    QTest::newRow("circle variant") << QByteArray("<circle id=\"line#B1\" fill=\"#000000\"/>") << "circle"
                                    << "line#B1"
                                    << "fill"
                                    << "#112233";
    QTest::newRow("circle skipped by path variant")
        << QByteArray("<circle id=\"line#B1\" fill=\"#000000\"/>") << "path"
        << "line#B1"
        << "fill"
        << "#000000";
    QTest::newRow("rect variant") << QByteArray("<rect id=\"line#B5\" fill=\"#000000\"/>") << "rect"
                                  << "line#B5"
                                  << "fill"
                                  << "#778899";
    QTest::newRow("rect skipped by path variant")
        << QByteArray("<rect id=\"line#B5\" fill=\"#000000\"/>") << "path"
        << "line#B5"
        << "fill"
        << "#000000";
}

void TestSvgColorizer::markedElementsAreRecoloured()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, shape);
    QFETCH(QString, id);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);

    const QString path = writeSvg(svgDocument(body));
    SvgColorizer *colorizer = SvgColorizer::instance();
    QByteArray output;
    // Any shape other than circle and rect goes to the path loader.
    if (shape == QLatin1String("circle"))
        output = colorizer->loadCircleColoredSvg(path);
    else if (shape == QLatin1String("rect"))
        output = colorizer->loadRectColoredSvg(path);
    else
        output = colorizer->loadColoredSvg(path);

    QDomDocument document;
    QVERIFY(document.setContent(output));
    const QDomElement element = elementWithId(document.documentElement(), id);
    // Needed for the row that expects an empty value: a null element returns an empty attribute
    // too, and the row would pass without its element.
    QVERIFY2(!element.isNull(), qPrintable(id));
    QCOMPARE(element.attribute(attribute), expected);
}

// The colorizer is one shared instance, so a failed load could hand out what an earlier load left
// in it. Good and bad loads are mixed here to rule that out.
void TestSvgColorizer::failedLoadsGiveNoPicture()
{
    SvgColorizer *colorizer = SvgColorizer::instance();
    const QString good = writeSvg(svgDocument("<path id=\"line#B1\" d=\"M0 0h16v16H0z\" fill=\"#000000\"/>"));
    QVERIFY(QSvgRenderer(colorizer->loadColoredSvg(good)).isValid());

    // The picture loaded before must not come back for a file that cannot be read.
    QVERIFY(colorizer->loadColoredSvg(dir.filePath(QStringLiteral("missing.svg"))).isEmpty());
    // An empty path counts as a file that cannot be read.
    QVERIFY(colorizer->loadRectColoredSvg(QString()).isEmpty());

    // A file that does not parse gives what could be read of it, never the picture loaded before.
    const QByteArray goodOutput = colorizer->loadColoredSvg(good);
    // Cut off inside a start tag, so the parser stops in the middle of the document.
    const QString broken = writeSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"><path id=\"line#B1\"");
    // Only the difference from the good picture is required; how much of the broken file comes
    // back is left open.
    QVERIFY(colorizer->loadColoredSvg(broken) != goodOutput);
    QVERIFY(!QSvgRenderer(colorizer->loadCircleColoredSvg(writeSvg("not an svg"))).isValid());

    QDomDocument document;
    // After the failures a good file must load and be recoloured as before.
    QVERIFY(document.setContent(colorizer->loadColoredSvg(good)));
    QCOMPARE(elementWithId(document.documentElement(), QStringLiteral("line#B1"))
                 .attribute(QStringLiteral("fill")),
             QStringLiteral("#112233"));
}

TAMARO_TEST_MAIN(TestSvgColorizer)
#include "tst_svgcolorizer.moc"
