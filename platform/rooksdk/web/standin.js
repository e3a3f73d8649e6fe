// Shared by the stand-in engine's local pages: the page bridge and a view of what the page was given.
var bridge = null;
if (typeof qt !== "undefined" && typeof QWebChannel !== "undefined") {
    new QWebChannel(qt.webChannelTransport, function (channel) { bridge = channel.objects.qtBridge; });
}

function showGiven() {
    var kind = document.getElementById("kind");
    if (kind)
        kind.textContent = location.hash || "(none)";
    var list = document.getElementById("query");
    if (!list)
        return;
    list.innerHTML = "";
    new URLSearchParams(location.search).forEach(function (value, name) {
        var item = document.createElement("li");
        item.textContent = name + " = " + (name === "securityKey" ? "(hidden)" : value);
        list.appendChild(item);
    });
}

function link(text, href) {
    var a = document.createElement("a");
    a.textContent = text;
    a.href = href;
    a.style.marginRight = "12px";
    return a;
}

window.addEventListener("hashchange", function () { showGiven(); if (window.render) render(); });
window.addEventListener("load", function () { showGiven(); if (window.render) render(); });
