<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_good" tilewidth="100" tileheight="100" tilecount="22" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="1001" tile="1001"/>
  <terrain name="1002" tile="1002"/>
  <terrain name="1003" tile="1003"/>
  <terrain name="1004" tile="1004"/>
  <terrain name="1005" tile="1005"/>
  <terrain name="1006" tile="1006"/>
  <terrain name="1007" tile="1007"/>
  <terrain name="1008" tile="1008"/>
  <terrain name="1009" tile="1009"/>
  <terrain name="1010" tile="1010"/>
  <terrain name="1101" tile="1101"/>
  <terrain name="1102" tile="1102"/>
  <terrain name="1103" tile="1103"/>
  <terrain name="1151" tile="1151"/>
  <terrain name="2001" tile="2001"/>
  <terrain name="2002" tile="2002"/>
  <terrain name="2003" tile="2003"/>
  <terrain name="2004" tile="2004"/>
  <terrain name="2005" tile="2005"/>
  <terrain name="2006" tile="2006"/>
  <terrain name="2007" tile="2007"/>
  <terrain name="2008" tile="2008"/>
 </terraintypes>
 <tile id="1001">
  <image width="64" height="64" source="tiles/map_good/1001.png"/>
 </tile>
 <tile id="1002">
  <image width="64" height="64" source="tiles/map_good/1002.png"/>
 </tile>
 <tile id="1003">
  <image width="64" height="64" source="tiles/map_good/1003.png"/>
 </tile>
 <tile id="1004">
  <image width="64" height="64" source="tiles/map_good/1004.png"/>
 </tile>
 <tile id="1005">
  <image width="64" height="64" source="tiles/map_good/1005.png"/>
 </tile>
 <tile id="1006">
  <image width="64" height="64" source="tiles/map_good/1006.png"/>
 </tile>
 <tile id="1007">
  <image width="64" height="64" source="tiles/map_good/1007.png"/>
 </tile>
 <tile id="1008">
  <image width="64" height="64" source="tiles/map_good/1008.png"/>
 </tile>
 <tile id="1009">
  <image width="64" height="64" source="tiles/map_good/1009.png"/>
 </tile>
 <tile id="1010">
  <image width="64" height="64" source="tiles/map_good/1010.png"/>
 </tile>
 <tile id="1101">
  <image width="64" height="64" source="tiles/map_good/1101.png"/>
 </tile>
 <tile id="1102">
  <image width="64" height="64" source="tiles/map_good/1102.png"/>
 </tile>
 <tile id="1103">
  <image width="64" height="64" source="tiles/map_good/1103.png"/>
 </tile>
 <tile id="1151">
  <image width="64" height="64" source="tiles/map_good/1151.png"/>
 </tile>
 <tile id="2001">
  <image width="64" height="64" source="tiles/map_good/2001.png"/>
 </tile>
 <tile id="2002">
  <image width="64" height="64" source="tiles/map_good/2002.png"/>
 </tile>
 <tile id="2003">
  <image width="64" height="64" source="tiles/map_good/2003.png"/>
 </tile>
 <tile id="2004">
  <image width="64" height="64" source="tiles/map_good/2004.png"/>
 </tile>
 <tile id="2005">
  <image width="64" height="64" source="tiles/map_good/2005.png"/>
 </tile>
 <tile id="2006">
  <image width="64" height="64" source="tiles/map_good/2006.png"/>
 </tile>
 <tile id="2007">
  <image width="64" height="64" source="tiles/map_good/2007.png"/>
 </tile>
 <tile id="2008">
  <image width="64" height="64" source="tiles/map_good/2008.png"/>
 </tile>
</tileset>
