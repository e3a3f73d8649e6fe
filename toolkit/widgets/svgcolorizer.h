#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QVector>

// Loads an SVG icon and recolours the elements whose "id" names theme tags ("line#B1", "line1#B2",
// "gradient1#B1#B5") with the theme table's colours; returns the rewritten SVG for a QSvgRenderer.
// A file that cannot be opened gives empty bytes. Loads share one document and are not re-entrant:
// GUI thread only.
class SvgColorizer
{
public:
    static SvgColorizer *instance();

    // The variants differ in the element kind of the shape pass.
    QByteArray loadCircleColoredSvg(const QString &path);
    QByteArray loadColoredSvg(const QString &path);
    QByteArray loadRectColoredSvg(const QString &path);

private:
    enum class Pass { Group, Shape };

    SvgColorizer() = default;

    QByteArray load(const QString &path, const QString &shapeName);
    void colorize(const QString &shapeName);
    void applyColorTags(const QVector<QDomElement> &elements, Pass pass);
    void recolorShape(QDomElement &element, const QString &marker, const QStringList &colours);
    void recolorGradientOf(const QDomElement &element, const QStringList &colours);
    void recolorGradient(const QString &gradientId, const QStringList &colours);

    QDomDocument document;
    // The document's gradients, collected once per load: recolouring changes attributes only.
    QVector<QDomElement> gradients;
};
