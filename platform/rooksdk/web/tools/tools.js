// Shared by the stand-in's interactive tool pages: what the page was given, the end time the client tells
// it, and the buttons that talk to the client through "ameral-close" links. Each step goes to the console.
function report(text) {
    console.log("standin-tools: " + text);
}

function showQuery() {
    var list = document.getElementById("query");
    var items = [];
    new URLSearchParams(location.search).forEach(function (value, name) {
        var shown = name === "sk" ? "(hidden)" : value;
        items.push(name + "=" + shown);
        var item = document.createElement("li");
        item.textContent = name + " = " + shown;
        list.appendChild(item);
    });
    report(document.body.dataset.tool + " query " + items.join("&"));
    // The vote page's own deadline: 0 stands for none.
    var end = new URLSearchParams(location.search).get("localEndtime");
    if (end !== null) {
        var when = new Date(Number(end));
        report("deadline " + (Number(end) === 0 ? "none" : isNaN(when.getTime()) ? "invalid " + end : when.toISOString()));
    }
}

window.timeIsEnd = function (endTime) {
    report("timeIsEnd " + endTime);
    var ended = document.getElementById("ended");
    var when = new Date(Number(endTime));
    ended.textContent = "已结束：" + (isNaN(when.getTime()) ? endTime : when.toLocaleTimeString("zh-CN", {hour12: false}));
    return "ended " + endTime;
};

function send(link, step) {
    report(step);
    document.getElementById("status").textContent = step;
    location.href = link;
}

window.addEventListener("load", showQuery);
