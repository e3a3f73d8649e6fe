/*
 * Turns an SVG file into recoloured SVG text: the file is parsed into a shared DOM tree, ids
 * carrying '#' tags choose the theme colours, and the tree is written out again. The public
 * loaders differ only in the tag name they pass to the common load. One walk gathers groups,
 * shapes and gradients, then the group pass runs before the shape pass. Both passes end in a fill
 * attribute or in the stops of the gradient a fill refers to. The tree and the gradient list are
 * members, so one load must finish before the next begins.
 */
#include "svgcolorizer.h"

#include "ovthemeconfig.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {
// QDomElement is a handle to a shared node, so writing through a copy, as the loops below do,
// still changes the document.
void setAttributeIfChanged(QDomElement &element, const QString &name, const QString &value)
{
    if (element.attribute(name) != value)
        element.setAttribute(name, value);
}

QVector<QDomElement> childElements(const QDomElement &parent)
{
    QVector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}

// All elements below root in document order, sorted into the kinds the passes need. One walk instead of
// live node lists, which are rebuilt after every attribute change.
void collectElements(const QDomElement &root, const QString &shapeName, QVector<QDomElement> &groups,
                     QVector<QDomElement> &shapes, QVector<QDomElement> &gradients)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("g"))
            groups.append(child);
        else if (name == shapeName)
            shapes.append(child);
        else if (name == QLatin1String("linearGradient"))
            gradients.append(child);
        // Matched elements are descended into as well, so groups inside groups and shapes inside
        // groups are found.
        collectElements(child, shapeName, groups, shapes, gradients);
    }
}

QString gradientIdOfFill(const QString &fill)
{
    // "url(#a)" becomes "a"; a plain colour such as "#ffffff" passes through unchanged and matches
    // only a gradient with that very id.
    QString id = fill;
    return id.remove(QStringLiteral("url(#")).remove(QLatin1Char(')'));
}
} // namespace

SvgColorizer *SvgColorizer::instance()
{
    static SvgColorizer colorizer;
    return &colorizer;
}

QByteArray SvgColorizer::loadCircleColoredSvg(const QString &path)
{
    return load(path, QStringLiteral("circle"));
}

QByteArray SvgColorizer::loadColoredSvg(const QString &path)
{
    return load(path, QStringLiteral("path"));
}

QByteArray SvgColorizer::loadRectColoredSvg(const QString &path)
{
    return load(path, QStringLiteral("rect"));
}

QByteArray SvgColorizer::load(const QString &path, const QString &shapeName)
{
    // An unreadable file must not hand back the previous icon as if it were this one.
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    QXmlStreamReader reader(file.readAll());
    file.close();
    document.setContent(&reader, false);
    colorize(shapeName);
    return document.toByteArray(1);
}

void SvgColorizer::colorize(const QString &shapeName)
{
    QVector<QDomElement> groups;
    QVector<QDomElement> shapes;
    gradients.clear();
    const QDomElement root = document.documentElement();
    // The walk starts below the root, so a root that is itself a gradient has to be added here.
    if (root.tagName() == QLatin1String("linearGradient"))
        gradients.append(root);
    collectElements(root, shapeName, groups, shapes, gradients);
    // Shapes come last so that their own tag wins: a path "line1#B3" inside a group "line1#B2"
    // first gets the colour of B2, then that of B3.
    applyColorTags(groups, Pass::Group);
    applyColorTags(shapes, Pass::Shape);
    gradients.clear();
}

void SvgColorizer::applyColorTags(const QVector<QDomElement> &elements, Pass pass)
{
    const OvThemeConfig *theme = OvThemeConfig::instance();
    for (QDomElement element : elements) {
        const QString id = element.attribute(QStringLiteral("id"));
        // An untagged group hands its direct children, whatever their element kind, to the shape
        // rules; an untagged shape keeps its colours.
        if (!id.contains(QLatin1Char('#'))) {
            if (pass == Pass::Group)
                applyColorTags(childElements(element), Pass::Shape);
            continue;
        }
        const QStringList parts = id.split(QLatin1Char('#'));
        const QString marker = parts.first();
        QStringList colours;
        // "gradient1#B1#B5" gives the marker "gradient1" and two colours, for B1 and B5. The '#'
        // found above guarantees at least one entry.
        for (int p = 1; p < parts.size(); ++p)
            colours.append(theme->lightHex(parts.at(p)));

        if (pass == Pass::Shape) {
            recolorShape(element, marker, colours);
            continue;
        }
        if (marker.contains(QLatin1String("line1"))) {
            for (QDomElement child : childElements(element))
                setAttributeIfChanged(child, QStringLiteral("fill"), colours.value(0));
        } else if (marker.contains(QLatin1String("gradient1"))) {
            for (const QDomElement &child : childElements(element))
                recolorGradientOf(child, colours);
        }
    }
}

void SvgColorizer::recolorShape(QDomElement &element, const QString &marker, const QStringList &colours)
{
    // "line" and "line1" set the fill, while the exact marker "line2" fails both tests and leaves
    // the shape alone.
    if (marker.contains(QLatin1String("line")) && marker != QLatin1String("line2"))
        setAttributeIfChanged(element, QStringLiteral("fill"), colours.value(0));
    else if (marker.contains(QLatin1String("gradient1")))
        recolorGradientOf(element, colours);
}

void SvgColorizer::recolorGradientOf(const QDomElement &element, const QStringList &colours)
{
    recolorGradient(gradientIdOfFill(element.attribute(QStringLiteral("fill"))), colours);
}

void SvgColorizer::recolorGradient(const QString &gradientId, const QStringList &colours)
{
    for (const QDomElement &gradient : qAsConst(gradients)) {
        if (gradient.attribute(QStringLiteral("id")) != gradientId)
            continue;
        // Stops and colours pair up by position until either runs out. A stop whose colour is
        // "none" is kept but still uses up its place: with two colours, a "none" first stop leaves
        // the second colour for the second stop.
        int j = 0;
        for (QDomElement stop = gradient.firstChildElement(QStringLiteral("stop"));
             !stop.isNull() && j < colours.size();
             stop = stop.nextSiblingElement(QStringLiteral("stop")), ++j) {
            if (stop.attribute(QStringLiteral("stop-color")) != QLatin1String("none"))
                setAttributeIfChanged(stop, QStringLiteral("stop-color"), colours.at(j));
        }
    }
}
